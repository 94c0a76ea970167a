; What save-user kept in the user's settings script fills, in a later run, the settings
; that run has not set; the script is read as data and never run.
home: %/tmp/kelpo-saved-settings/
if exists? home [delete-dir home]
make-dir home
system/options/home: form home
write join home %user.k {KELPO [title: "User settings"]
print "the script ran"
set-user-name "Ann Lee"
system/user/email: ann@example.test
system/schemes/default/host: "smtp.example.test"
system/schemes/pop/host: "pop.example.test"
}
system/user/name: system/user/email: system/schemes/default/host: system/schemes/pop/host: none
net-utils/use-saved-settings
probe reduce [system/user/name system/user/email system/schemes/default/host system/schemes/pop/host]
; expect: ["Ann Lee" ann@example.test "smtp.example.test" "pop.example.test"]

; what this run set stays
system/user/email: me@here.test
system/schemes/pop/host: none
net-utils/use-saved-settings
probe reduce [system/user/email system/schemes/pop/host]  ; expect: [me@here.test "pop.example.test"]

; a script that does not load, or none at all, changes nothing
write join home %user.k "system/user/email: [unclosed"
system/user/email: none
net-utils/use-saved-settings
probe system/user/email                         ; expect: none
delete-dir home
net-utils/use-saved-settings
probe system/user/email                         ; expect: none
