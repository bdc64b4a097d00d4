// Speed of the bots' two hot paths: one bid estimate, and one card choice with a full hand in
// the middle of a trick. Targets: 0.2 us per estimate, 2 us per choice.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "bots/bad_player.h"
#include "bots/partners_bid_logic.h"
#include "bots/play_card_analyzer_new.h"
#include "bots/test_table.h"
#include "platform/data_folder.h"
#include "platform/random.h"

namespace {

using bots::testing::FakeTable;

std::vector<engine::CardData> ShuffledDeck(platform::RandomGenerator& rng) {
    std::vector<engine::CardData> deck;
    for (int s = 1; s <= 4; ++s) {
        for (int r = 2; r <= 14; ++r) {
            deck.emplace_back(static_cast<engine::Suits>(s), static_cast<engine::Ranks>(r));
        }
    }
    for (int i = 0; i < 52; ++i)
        std::swap(deck[i], deck[rng.Range(i, 52)]);
    return deck;
}

std::vector<engine::CardData> Sorted(std::vector<engine::CardData> hand) {
    std::sort(hand.begin(), hand.end(),
              [](const auto& a, const auto& b) { return engine::CompareCards(a, b) < 0; });
    return hand;
}

void BM_BidEstimate(benchmark::State& state) {
    platform::RandomGenerator rng(1);
    std::vector<std::vector<engine::CardData>> hands;
    for (int i = 0; i < 64; ++i) {
        const auto deck = ShuffledDeck(rng);
        hands.push_back(Sorted({deck.begin(), deck.begin() + 13}));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bots::PartnersBidLogic::SelectBid(hands[i++ & 63], 3));
    }
}
BENCHMARK(BM_BidEstimate);

// First trick of a deal: West leads, North has played, East chooses holding 13 cards.
struct MidTrick {
    std::unique_ptr<FakeTable> table;
};

MidTrick MakeMidTrick(platform::RandomGenerator& rng, int chooserSeat, int cardsBefore) {
    MidTrick m{std::make_unique<FakeTable>()};
    const auto deck = ShuffledDeck(rng);
    for (int s = 0; s < 4; ++s) {
        m.table->seats[s]->hand = Sorted({deck.begin() + 13 * s, deck.begin() + 13 * (s + 1)});
        m.table->seats[s]->bid = 3;
    }
    const int leader = (chooserSeat + 4 - cardsBefore) % 4;
    m.table->StartTrick(leader);
    for (int k = 0; k < cardsBefore; ++k) {
        const int seat = (leader + k) % 4;
        auto& model = m.table->Model(seat);
        model.IsSpadesBroken = false;
        const auto card = bots::PlayCardAnalyzerNew::SelectCard(model, m.table->view, k == 0);
        m.table->Play(seat, card->ToCardData());
    }
    m.table->Model(chooserSeat).IsSpadesBroken = false;
    return m;
}

void RunChoice(benchmark::State& state, int cardsBefore) {
    // Weak play reads its stored chance on first use: keep that away from the player's folder.
    platform::DataFolder::Set(std::filesystem::temp_directory_path() / "spades_bots_bench");
    bots::BadPlayer::Initialize();  // no roll yet: plain rules
    platform::RandomGenerator rng(2);
    std::vector<MidTrick> positions;
    for (int i = 0; i < 64; ++i)
        positions.push_back(MakeMidTrick(rng, 3, cardsBefore));
    std::size_t i = 0;
    for (auto _ : state) {
        const MidTrick& m = positions[i++ & 63];
        benchmark::DoNotOptimize(bots::PlayCardAnalyzerNew::SelectCard(
            m.table->Model(3), m.table->view, cardsBefore == 0));
    }
}

void BM_CardChoiceMidTrick(benchmark::State& state) {
    RunChoice(state, 2);
}
BENCHMARK(BM_CardChoiceMidTrick);

void BM_CardChoiceLead(benchmark::State& state) {
    RunChoice(state, 0);
}
BENCHMARK(BM_CardChoiceLead);

}  // namespace

BENCHMARK_MAIN();
