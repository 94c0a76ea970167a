; A missing extra module ends start-up with status 1.
; env: K2_EXTRA_MODULE=/tmp/no-such-kelpo-module.k
; expect error: ** Script error: cannot-open /tmp/no-such-kelpo-module.k
