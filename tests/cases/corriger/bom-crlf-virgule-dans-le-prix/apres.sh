# The program lists every record that was mended: the manager's list of articles (1, then 1).
set -eu
liste=$(printf '1\n1\n' | "$BOUTIQUE")
for ligne in $'\t 1  2.50  10.00  4.99' $'\t 7  1.50  2.00  3.45' $'\t 12  2.50  10.00  4.99'; do
    if ! grep -qxF "$ligne" <<<"$liste"; then
        printf 'boutique does not list « %s »:\n%s\n' "$ligne" "$liste"
        exit 1
    fi
done
