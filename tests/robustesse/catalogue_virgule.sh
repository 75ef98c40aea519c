# catalogue_virgule.sh: sourced by the checks of --corriger: a catalogue of 100 records whose
# first price has a comma, what the repair shows of it and what the check says of it when it
# stays unmended.
# shellcheck disable=SC2034

# catalogueVirgule FORMAT: prints the catalogue, the record "1 2.5 10 4,99" then records 2 to
# 100, each the text "<i> 1 1 1" given to printf's FORMAT (such as '%400s' to pad it)
catalogueVirgule() {
    local i
    printf '1 2.5 10 4,99\n'
    for ((i = 2; i <= 100; ++i)); do
        printf "$1\\n" "$i 1 1 1"
    done
}

# The check of that catalogue left unmended, beside a register of one client.
laisse=$'donnee/articles.txt:1:10: virgule au lieu du point décimal dans « 4,99 » : l\'article est gardé avec le prix « 4 », puis la lecture s\'arrête à la virgule.\n'
laisse+=$'     1 | 1 2.5 10 4,99\n'
laisse+=$'       |          ^\n'
laisse+=$'donnee/articles.txt:1: note : corrigeable par --corriger.\n'
laisse+=$'donnee/articles.txt: note : 1 ligne corrigeable par --corriger, que --apercu montre.\n'
laisse+=$'donnee/articles.txt : 1 article, lecture arrêtée ligne 1 : la suite du fichier est ignorée.\n'
laisse+=$'donnee/client.txt : 1 client, fichier lu en entier.\n'

# The change that the repair shows, and the check of the mended catalogue beside that register.
change=$'donnee/articles.txt:1: « 1 2.5 10 4,99 » → « 1 2.5 10 4.99 »\n'
sain=$'donnee/articles.txt : 100 articles, fichier lu en entier.\ndonnee/client.txt : 1 client, fichier lu en entier.\n'
