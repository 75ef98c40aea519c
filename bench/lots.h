// lots.h: how the checks run on purpose in bench/ share their work: threads take batches of a
// range in turn, so that slow stretches are shared out.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

// filsParDefaut: the threads a check uses unless told otherwise, at most 8 on a shared machine;
// returns their count
inline unsigned filsParDefaut()
{
    return std::min(8U, std::max(1U, std::thread::hardware_concurrency()));
}

// repartir: runs lot(debut, fin) on fils threads for the batches of parLot values that make up
// [0, total), each batch once, the threads taking them in turn; returns once all are done
template <typename Lot>
void repartir(unsigned fils, std::uint64_t total, std::uint64_t parLot, Lot lot)
{
    std::atomic<std::uint64_t> suivant{0};
    std::vector<std::thread> travail;
    for (unsigned i = 0; i < fils; ++i) {
        travail.emplace_back([&] {
            for (;;) {
                const std::uint64_t debut = suivant.fetch_add(parLot);
                if (debut >= total) {
                    return;
                }
                lot(debut, std::min(debut + parLot, total));
            }
        });
    }
    for (std::thread& t : travail) {
        t.join();
    }
}
