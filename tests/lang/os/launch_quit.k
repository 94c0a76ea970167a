; launch/quit starts the new interpreter, then ends this one with status 0.
write %/tmp/kelpo-os-launch-quit.k {print "the new interpreter ran"}
print "before"                                       ; expect: before
launch/quit %/tmp/kelpo-os-launch-quit.k
print "not reached"
; expect: KELPO 2 clone -- 2.7.8.3.1 (zido34-2026-11-29)
; expect: the new interpreter ran
