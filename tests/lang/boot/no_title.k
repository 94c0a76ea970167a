kelpo []
probe system/script/title               ; expect: "Untitled"
