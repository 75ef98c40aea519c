// micro.cpp: micro-benchmarks of the loaders, of the lookups on full tables and of the cart
// summary. They run in a working directory that holds donnee/ with 100 articles and 100 clients
// (bench/run prepares it); what the program prints goes to /dev/null.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "client/panier.h"
#include "donnees/articles.h"
#include "donnees/clients.h"

// catalogueCharge: loads the catalogue of the working directory, stopping the run when it does
// not hold a full table; returns the table
static TableArticles catalogueCharge()
{
    TableArticles articles{};
    articles.nb = chargementArticles(articles.ref, articles.poids, articles.volume, articles.prix,
                                     TAILLE_TABLEAU);
    if (articles.nb != TAILLE_TABLEAU) {
        std::fprintf(stderr, "donnee/articles.txt must hold %d articles\n", TAILLE_TABLEAU);
        std::exit(1);
    }
    return articles;
}

// BM_chargementArticles: loads 100 articles from donnee/articles.txt
static void BM_chargementArticles(benchmark::State& etat)
{
    TableArticles articles{};
    for (auto _ : etat) {
        articles.nb = chargementArticles(articles.ref, articles.poids, articles.volume,
                                         articles.prix, TAILLE_TABLEAU);
        benchmark::DoNotOptimize(articles.nb);
        benchmark::ClobberMemory();
    }
    if (articles.nb != TAILLE_TABLEAU) {
        etat.SkipWithError("donnee/articles.txt does not hold 100 articles");
    }
}
BENCHMARK(BM_chargementArticles)->Unit(benchmark::kMicrosecond);

// BM_charger_clients: loads 100 clients from donnee/client.txt
static void BM_charger_clients(benchmark::State& etat)
{
    TableClients clients{};
    for (auto _ : etat) {
        clients.nb =
            charger_clients(clients.numero, clients.cagnotte, clients.suspendu, TAILLE_TABLEAU);
        benchmark::DoNotOptimize(clients.nb);
        benchmark::ClobberMemory();
    }
    if (clients.nb != TAILLE_TABLEAU) {
        etat.SkipWithError("donnee/client.txt does not hold 100 clients");
    }
}
BENCHMARK(BM_charger_clients)->Unit(benchmark::kMicrosecond);

// BM_rechercheRefArticle: looks up, in a full catalogue, the last reference (argument 0) or one
// that it lacks (argument 1), both of which walk the whole table
static void BM_rechercheRefArticle(benchmark::State& etat)
{
    const TableArticles articles = catalogueCharge();
    int cherche = articles.ref[articles.nb - 1];
    if (etat.range(0) == 1) {
        cherche = -1;
    }
    int position = 0;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(cherche);
        rechercheRefArticle(articles.ref, cherche, position, articles.nb);
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(BM_rechercheRefArticle)->ArgName("absente")->Arg(0)->Arg(1);

// BM_rechercheClient: looks up, in a full register, the last client number (argument 0) or one
// that it lacks (argument 1)
static void BM_rechercheClient(benchmark::State& etat)
{
    TableClients clients{};
    clients.nb =
        charger_clients(clients.numero, clients.cagnotte, clients.suspendu, TAILLE_TABLEAU);
    if (clients.nb != TAILLE_TABLEAU) {
        etat.SkipWithError("donnee/client.txt does not hold 100 clients");
        return;
    }
    int cherche = clients.numero[clients.nb - 1];
    if (etat.range(0) == 1) {
        cherche = -1;
    }
    for (auto _ : etat) {
        benchmark::DoNotOptimize(cherche);
        benchmark::DoNotOptimize(rechercheClient(clients.numero, cherche, clients.nb));
    }
}
BENCHMARK(BM_rechercheClient)->ArgName("absent")->Arg(0)->Arg(1);

// BM_affiche_recap_panier: prints the summary of a cart of 100 lines, one for each article of
// a full catalogue, to /dev/null
static void BM_affiche_recap_panier(benchmark::State& etat)
{
    const TableArticles articles = catalogueCharge();
    Panier panier{};
    for (int i = 0; i < TAILLE_TABLEAU; ++i) {
        panier.refs[i] = articles.ref[i];
        panier.quantites[i] = 1 + i % 5;
    }
    panier.nb = TAILLE_TABLEAU;
    for (auto _ : etat) {
        affiche_recap_panier(panier.refs, panier.nb, articles.ref, articles.poids, articles.volume,
                             articles.prix, panier.quantites, articles.nb);
        std::fflush(stdout);
    }
}
BENCHMARK(BM_affiche_recap_panier)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // What the program prints goes to /dev/null; the report goes to standard error.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
        std::perror("freopen");
        return 1;
    }
    benchmark::ConsoleReporter rapport;
    rapport.SetOutputStream(&std::cerr);
    rapport.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    return 0;
}
