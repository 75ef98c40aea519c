# repartition.awk: splits the instructions of one callgrind run (written with
# --compress-strings=no --compress-pos=no) between the program's own code and the library calls
# that the program's code makes, by kind of call. Set prog to the program's path as callgrind
# names its object. Prints one "key value" a line:
#   total     every instruction of the run, start-up and exit included
#   propre    instructions executed in the program's own functions (exclusive cost)
#   lecture   character reading and number conversion called by the program (inclusive cost)
#   ecriture  printing and flushing called by the program (inclusive cost)
#   fichiers  opening and closing of the data files (inclusive cost)
#   liaison   lazy binding of the program's library calls on their first use
#   autres    other library calls of the program (inclusive cost)
#   reste     total less all of the above: loader, libc start-up and exit
#   allocs    calls from the program's own functions to the heap allocator
# and, for each library function that the program calls, "appel NAME CALLS COST".

# sorte: the kind of a library function called by the program; returns the key
function sorte(nom)
{
    if (nom ~ /^(_IO_)?(getc|fgetc|getchar|ungetc|feof|ferror|__uflow)$/ \
        || nom ~ /^(__isoc99_|__isoc23_)?f?scanf$/ || nom ~ /^(__)?strto(f|d|ld|l|ll|ul|ull)(_l|_internal)?$/)
        return "lecture"
    if (nom ~ /^(_IO_)?(fputs|puts|fwrite|fputc|putc|putchar|fflush|perror)$/ \
        || nom ~ /^(__)?v?f?printf(_chk)?$/)
        return "ecriture"
    if (nom ~ /^(_IO_new_|_IO_)?(fopen|fopen64|fclose|rename|remove|fsync|fileno)$/)
        return "fichiers"
    if (nom ~ /^_dl_(runtime_resolve|fixup)/)
        return "liaison"
    return "autres"
}

# allocation: whether a called function is the heap allocator; returns the answer
function allocation(nom)
{
    return nom ~ /^(malloc|calloc|realloc|reallocarray|posix_memalign|aligned_alloc|memalign|valloc|operator new|__libc_malloc|__libc_calloc)/
}

/^summary:/ { total = $2 }
/^ob=/ { ob = substr($0, 4); next }
/^fn=/ { fn_ob = ob; next }
/^cob=/ { cob = substr($0, 5); next }
/^cfn=/ { cfn = substr($0, 5); next }
/^calls=/ { split($0, c, /[= ]/); nappels = c[2]; appel = 1; next }
/^[0-9+*-]/ {
    if (appel) {
        cible = cob == "" ? fn_ob : cob
        nom = cfn
        sub(/[(@].*/, "", nom)
        # The C start-up calls main from inside the library: that call holds the whole run.
        if (fn_ob == prog && cible != prog && nom !~ /^__libc_start_main/) {
            cout[sorte(nom)] += $2
            parnom[nom] += $2
            nbnom[nom] += nappels
        }
        if (fn_ob == prog && allocation(nom))
            allocs += nappels
        appel = 0
        cob = ""
    } else if (fn_ob == prog) {
        propre += $2
    }
}
END {
    reste = total - propre - cout["lecture"] - cout["ecriture"] - cout["fichiers"] \
            - cout["liaison"] - cout["autres"]
    printf "total %d\npropre %d\nlecture %d\necriture %d\nfichiers %d\nliaison %d\n", total,
           propre, cout["lecture"], cout["ecriture"], cout["fichiers"], cout["liaison"]
    printf "autres %d\nreste %d\nallocs %d\n", cout["autres"], reste, allocs
    for (nom in parnom)
        printf "appel %s %d %d\n", nom, nbnom[nom], parnom[nom]
}
