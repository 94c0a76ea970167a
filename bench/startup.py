print("checksum", 0)
