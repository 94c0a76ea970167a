print "checksum 0"
