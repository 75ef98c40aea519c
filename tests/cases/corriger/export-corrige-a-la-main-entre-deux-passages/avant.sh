# A spreadsheet's export mended a first time (its mark, header and CRs), then edited by hand: the
# semicolons made blanks and the euro signs deleted, which leaves decimal commas to mend.
set -eu
premier=0
"$BOUTIQUE_VERIFIER" --corriger >premier.out 2>&1 || premier=$?
attendu='donnee/articles.txt:1: marque d'\''ordre des octets retirée
donnee/articles.txt:1: ligne d'\''en-tête « réf;poids;volume;prix » retirée
donnee/articles.txt: fins de ligne CR LF changées en LF, 2 lignes'
[ "$premier" -eq 1 ] && [ "$(head -n 3 premier.out)" = "$attendu" ] || {
    echo "the first run: status $premier"
    cat premier.out
    exit 1
}
rm premier.out
sed -i 's/;/ /g; s/ €//' donnee/articles.txt
