# A shop folder whose data folder was named with a capital, and a copy with an s.
mkdir Donnee donnees
printf '1 1 1 1\n' >Donnee/articles.txt
