// Match harness: plays K whole games between two seat logics, one per partnership, and prints
// each team's game and hand win rates with 95% Wilson intervals.
//
//   bench_match_bench [--games K] [--seed N] [--us LOGIC] [--them LOGIC]
//                     [--match-score 250|500|750] [--sandbag]
//   LOGIC: bots (the computer seats' bid and card logic, weak play included),
//          first (the first legal card), random (a uniformly random legal card).
//
// The games run without any scene, on the same pure rules the table uses, so thousands of
// games take seconds. What it mirrors of the table:
// - deal: the 52 cards shuffled by the seeded source, 13 to each seat in seat order
//   (South, West, North, East); US is South and North, THEM is West and East;
// - the first seat of a game is drawn at random, then moves one seat on every hand; it bids
//   first and leads the first trick; the winner of a trick leads the next;
// - bids: every logic bids the bots' estimate capped by the partner's bid (the bid logic of
//   every seat); nobody bids blind nil; so the logics differ in card play only;
// - legality and the trick winner: the engine's rules (spades_rules.h);
// - the weak play of the computer seats: one roll before every trick, one step of its chance
//   after every hand (up when US trails), back to its start at every new game;
// - scoring and game end: the engine's hand scoring (hand_scoring.h) and game end
//   (spades_data.h); a tie in the totals goes to US, as at the table.
// A hand is won by the team whose hand score is higher; an equal hand counts for neither.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bots/bad_player.h"
#include "bots/partners_bid_logic.h"
#include "bots/play_card_analyzer_new.h"
#include "bots/test_table.h"
#include "engine/hand_scoring.h"
#include "engine/spades_data.h"
#include "engine/spades_rules.h"
#include "platform/data_folder.h"
#include "platform/random.h"

namespace {

using bots::testing::FakeTable;
using engine::CardData;

enum class Logic { Bots, FirstLegal, RandomLegal };

const char* LogicName(Logic logic) {
    switch (logic) {
        case Logic::Bots:
            return "bots";
        case Logic::FirstLegal:
            return "first";
        default:
            return "random";
    }
}

std::optional<Logic> ParseLogic(const std::string& text) {
    if (text == "bots") return Logic::Bots;
    if (text == "first") return Logic::FirstLegal;
    if (text == "random") return Logic::RandomLegal;
    return std::nullopt;
}

struct Options {
    int games = 1000;
    unsigned long long seed = 1;
    std::array<Logic, 2> logic{Logic::Bots, Logic::RandomLegal};  // US, THEM
    int matchScore = 500;
    bool sandbag = false;
};

// A game that neither team can finish is cut off here (it never happens with these rules in
// practice; the cut is counted and printed).
constexpr int kMaxHands = 500;

struct Tally {
    int games = 0;
    int handsPlayed = 0;
    std::array<int, 2> gameWins{};
    std::array<int, 2> handWins{};
    int cutGames = 0;
    long long illegalChoices = 0;
};

int SideOf(int seat) {
    return seat % 2;  // 0 US (South, North), 1 THEM (West, East)
}

std::vector<CardData> FullDeck() {
    std::vector<CardData> deck;
    for (int s = 1; s <= 4; ++s) {
        for (int r = 2; r <= 14; ++r)
            deck.emplace_back(static_cast<engine::Suits>(s), static_cast<engine::Ranks>(r));
    }
    return deck;
}

void SortHand(std::vector<CardData>& hand) {
    std::sort(hand.begin(), hand.end(),
              [](const CardData& a, const CardData& b) { return engine::CompareCards(a, b) < 0; });
}

bool Contains(const std::vector<CardData>& cards, const CardData& card) {
    return std::any_of(cards.begin(), cards.end(),
                       [&](const CardData& c) { return engine::SameCard(c, card); });
}

CardData ChooseCard(Logic logic, FakeTable& table, int seat, bool spadesBroken, bool leads,
                    Tally& tally) {
    const std::vector<CardData> legal =
        engine::LegalCards(table.seats[seat]->hand, table.trick, spadesBroken);
    switch (logic) {
        case Logic::FirstLegal:
            return legal.front();
        case Logic::RandomLegal:
            return legal[platform::Random::Range(0, static_cast<int>(legal.size()))];
        case Logic::Bots:
            break;
    }
    bots::PlayerModel& model = table.Model(seat);
    model.HoldCard.reset();
    model.IsSpadesBroken = spadesBroken;
    const std::optional<bots::CardModel> chosen =
        bots::PlayCardAnalyzerNew::SelectCard(model, table.view, leads);
    const CardData card = chosen ? chosen->ToCardData() : legal.front();
    if (!chosen || !Contains(legal, card)) {
        ++tally.illegalChoices;
        return legal.front();
    }
    return card;
}

// One hand: deal, bids, thirteen tricks, scoring into the game record.
void PlayHand(const Options& options, engine::SpadesData& data, int firstSeat, Tally& tally) {
    FakeTable table;
    std::vector<CardData> deck = FullDeck();
    platform::Random::Shuffle(deck);
    for (int s = 0; s < 4; ++s) {
        table.seats[s]->hand.assign(deck.begin() + 13 * s, deck.begin() + 13 * (s + 1));
        SortHand(table.seats[s]->hand);
        table.seats[s]->bid = 0;
    }

    // Bids in turn order; the partner's bid is 0 until it has bid.
    std::array<bool, 4> bidMade{};
    for (int k = 0; k < 4; ++k) {
        const int seat = (firstSeat + k) % 4;
        const int partner = (seat + 2) % 4;
        const int partnerBid = bidMade[partner] ? table.seats[partner]->bid : 0;
        table.seats[seat]->bid =
            bots::PartnersBidLogic::SelectBid(table.seats[seat]->hand, partnerBid);
        bidMade[seat] = true;
    }

    std::array<int, 4> tricks{};
    bool spadesBroken = false;
    int leader = firstSeat;
    for (int t = 0; t < 13; ++t) {
        bots::BadPlayer::CheckBadGame();
        table.StartTrick(leader);
        std::array<std::optional<CardData>, 4> played{};
        for (int k = 0; k < 4; ++k) {
            const int seat = (leader + k) % 4;
            const CardData card =
                ChooseCard(options.logic[SideOf(seat)], table, seat, spadesBroken, k == 0, tally);
            table.Play(seat, card);
            played[seat] = card;
        }
        for (const auto& c : played) {
            if (c && c->Suit == engine::Suits::SPADES) spadesBroken = true;
        }
        const int winner = engine::TryGetWinnerSeat(played, leader).value_or(leader);
        ++tricks[winner];
        leader = winner;
    }

    std::array<engine::Team::Stats, 2> scored{};
    for (int side = 0; side < 2; ++side) {
        const engine::SeatHandResult first{table.seats[side]->bid, engine::BidType::SeeCards,
                                           tricks[side]};
        const engine::SeatHandResult second{table.seats[side + 2]->bid, engine::BidType::SeeCards,
                                            tricks[side + 2]};
        scored[side] = engine::SummarizeTeamRound(data, static_cast<engine::Team::SideType>(side),
                                                  first, second, options.sandbag);
    }
    ++tally.handsPlayed;
    if (scored[0].HandScore > scored[1].HandScore) ++tally.handWins[0];
    if (scored[1].HandScore > scored[0].HandScore) ++tally.handWins[1];
    bots::BadPlayer::SetBadLevel(engine::IsUsTrailing(data));
}

void PlayGame(const Options& options, Tally& tally) {
    bots::BadPlayer::ChangeDifficulty();
    engine::SpadesData data;
    data.InitTeamRoundsStats(engine::Team::SideType::Us);
    data.InitTeamRoundsStats(engine::Team::SideType::Them);
    int firstSeat = platform::Random::Range(0, 4);
    int hands = 0;
    for (;;) {
        PlayHand(options, data, firstSeat, tally);
        ++hands;
        if (engine::IsGameEnd(data, options.matchScore, false)) break;
        if (hands >= kMaxHands) {
            ++tally.cutGames;
            break;
        }
        firstSeat = (firstSeat + 1) % 4;
    }
    ++tally.games;
    ++tally.gameWins[engine::IsUsWinner(data) ? 0 : 1];
}

struct Interval {
    double low;
    double high;
};

// The Wilson score interval at 95%.
Interval Wilson(int wins, int n) {
    if (n <= 0) return {0.0, 0.0};
    const double z = 1.959963984540054;
    const double p = static_cast<double>(wins) / n;
    const double z2n = z * z / n;
    const double centre = (p + z2n / 2.0) / (1.0 + z2n);
    const double half = z * std::sqrt(p * (1.0 - p) / n + z2n / (4.0 * n)) / (1.0 + z2n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

void PrintRate(const char* what, const char* team, Logic logic, int wins, int n) {
    const Interval ci = Wilson(wins, n);
    std::printf("  %-5s %-4s (%-6s) %6d / %-6d = %6.2f%%  [95%% CI %6.2f%% .. %6.2f%%]\n", what,
                team, LogicName(logic), wins, n, n > 0 ? 100.0 * wins / n : 0.0, 100.0 * ci.low,
                100.0 * ci.high);
}

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--games" && hasValue) {
            o.games = std::atoi(argv[++i]);
            if (o.games <= 0) return false;
        } else if (arg == "--seed" && hasValue) {
            o.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if ((arg == "--us" || arg == "--them") && hasValue) {
            const std::optional<Logic> logic = ParseLogic(argv[++i]);
            if (!logic) return false;
            o.logic[arg == "--us" ? 0 : 1] = *logic;
        } else if (arg == "--match-score" && hasValue) {
            o.matchScore = std::atoi(argv[++i]);
            if (o.matchScore != 250 && o.matchScore != 500 && o.matchScore != 750) return false;
        } else if (arg == "--sandbag") {
            o.sandbag = true;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArgs(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--games K] [--seed N] [--us bots|first|random] "
                     "[--them bots|first|random] [--match-score 250|500|750] [--sandbag]\n",
                     argv[0]);
        return 2;
    }
    // The weak play keeps its chance in the preference store: keep it away from the player's.
    platform::DataFolder::Set(std::filesystem::temp_directory_path() / "spades_match_bench");
    platform::Random::Seed(options.seed);
    bots::BadPlayer::Initialize();

    Tally tally;
    for (int g = 0; g < options.games; ++g)
        PlayGame(options, tally);

    std::printf("match: %d games, seed %llu, match score %d, sandbag penalty %s\n", tally.games,
                options.seed, options.matchScore, options.sandbag ? "on" : "off");
    PrintRate("games", "US", options.logic[0], tally.gameWins[0], tally.games);
    PrintRate("games", "THEM", options.logic[1], tally.gameWins[1], tally.games);
    PrintRate("hands", "US", options.logic[0], tally.handWins[0], tally.handsPlayed);
    PrintRate("hands", "THEM", options.logic[1], tally.handWins[1], tally.handsPlayed);
    std::printf("  hands per game %.2f; games cut at %d hands: %d; illegal bot choices: %lld\n",
                tally.games > 0 ? static_cast<double>(tally.handsPlayed) / tally.games : 0.0,
                kMaxHands, tally.cutGames, tally.illegalChoices);
    return tally.illegalChoices == 0 ? 0 : 1;
}
