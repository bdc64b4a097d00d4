/*
 * Reads the saved game's JSON and checks its hand history against scores worked out again from a
 * session log. The two readers narrow the same parsed save file to one record each, and null
 * stands for whatever is absent. CheckHistory pairs the stored records with the log's last scored
 * hands, feeds bids and credited tricks to ScoreHand, and compares the result as JSON, carrying
 * bag and score totals from hand to hand.
 */
#include "tests/saved_game.h"

#include "tests/spades_process.h"

namespace tests {

namespace {

nlohmann::json SaveFile(const std::filesystem::path& dataDir) {
    const auto text = ReadFile(dataDir / "save.json");
    if (!text) return nullptr;
    // With exceptions turned off, a syntax error yields a discarded value, which the next test
    // turns into null.
    nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
    if (file.is_discarded() || !file.is_object() || !file.contains("data") ||
        !file["data"].is_object())
        return nullptr;
    return file["data"];
}

// Gives 0 for a seat that bid anything but zero. A zero bid earns 100, or 200 when blind, and
// loses the same amount on the first trick taken: a blind nil with 1 trick is -200.
int NilResult(const SeatResult& seat) {
    if (seat.bid != 0) return 0;
    const int value = seat.blindNil ? 200 : 100;
    return seat.tricks == 0 ? value : -value;
}

}  // namespace

nlohmann::json StoredGame(const std::filesystem::path& dataDir) {
    nlohmann::json data = SaveFile(dataDir);
    if (!data.is_object() || !data.contains("gamestate_data")) return nullptr;
    return data["gamestate_data"];
}

nlohmann::json StoredGameSettings(const std::filesystem::path& dataDir) {
    nlohmann::json data = SaveFile(dataDir);
    if (!data.is_object() || !data.contains("app_settings")) return nullptr;
    const nlohmann::json& settings = data["app_settings"];
    if (!settings.is_object() || !settings.contains("GameSettings")) return nullptr;
    return settings["GameSettings"];
}

ReferenceStats ScoreHand(const SeatResult& first, const SeatResult& second,
                         const ReferenceStats* previous, bool sandbagPenalty) {
    ReferenceStats s;
    s.Bids = first.bid + second.bid;
    s.Tricks = first.tricks + second.tricks;
    s.Bags = s.Tricks > s.Bids ? s.Tricks - s.Bids : 0;
    // Bids of 4 and 0 with 5 and 0 tricks give 1 bag, a bid score of 41 and a nil score of 100, so
    // 141 for the hand before any penalty.
    s.BidScore = s.Tricks < s.Bids ? -10 * s.Bids : 10 * s.Bids + s.Bags;
    s.NilScore = NilResult(first) + NilResult(second);
    const int previousBags = previous != nullptr ? previous->TotalBags : 0;
    // Integer division charges 100 for each ten bags filled: 8 carried plus 3 new is 11, so -100
    // here and 1 bag carried on. The carried count wraps at ten even with the penalty off.
    s.BagPenalty = sandbagPenalty ? -100 * ((s.Bags + previousBags) / 10) : 0;
    s.HandScore = s.BidScore + s.NilScore + s.BagPenalty;
    s.LastScore = previous != nullptr ? previous->TotalScore : 0;
    s.TotalScore = s.LastScore + s.HandScore;
    s.TotalBags = (previousBags + s.Bags) % 10;
    return s;
}

nlohmann::json ToJson(const ReferenceStats& s) {
    return {{"Bids", s.Bids},           {"Tricks", s.Tricks},
            {"Bags", s.Bags},           {"BidScore", s.BidScore},
            {"NilScore", s.NilScore},   {"BagPenalty", s.BagPenalty},
            {"TotalBags", s.TotalBags}, {"HandScore", s.HandScore},
            {"LastScore", s.LastScore}, {"TotalScore", s.TotalScore}};
}

std::vector<std::string> CheckHistory(const nlohmann::json& game, const SessionLog& log,
                                      bool sandbagPenalty, bool firstHandIsTutorial,
                                      bool lastHandUnscored, bool southBlindNil) {
    std::vector<std::string> errors;
    if (!game.is_object() || !game.contains("TeamsRoundsStatsHistory")) {
        errors.push_back("no stored game or hand history");
        return errors;
    }
    const nlohmann::json& history = game["TeamsRoundsStatsHistory"];
    if (!history.contains("Us") || !history.contains("Them") || !history["Us"].is_array() ||
        !history["Them"].is_array()) {
        errors.push_back("history lacks the Us or Them list: " + history.dump());
        return errors;
    }
    const std::size_t count = history["Us"].size();
    if (history["Them"].size() != count) errors.push_back("Us and Them lists differ in length");
    if (lastHandUnscored && log.hands.empty()) {
        errors.push_back("the log has no hand");
        return errors;
    }
    const std::size_t scoredHands = log.hands.size() - (lastHandUnscored ? 1 : 0);
    if (count > scoredHands) {
        errors.push_back("history holds " + std::to_string(count) + " hands, the log only " +
                         std::to_string(scoredHands));
        return errors;
    }
    // A missing field reads as -1, which can never match because the right side is at least 1.
    if (game.value("CurrendRoundIndex", -1) != static_cast<int>(count) + 1)
        errors.push_back("CurrendRoundIndex is not 1 + the scored hands");

    // With 7 logged hands, the last unscored, and 4 stored records, the offset is 2 and record 0
    // belongs to log hand 2.
    const std::size_t offset = scoredHands - count;
    // Us is South and North, Them West and East, each in seat order.
    constexpr int kSeats[2][2] = {{0, 2}, {1, 3}};
    constexpr const char* kSides[2] = {"Us", "Them"};
    ReferenceStats previous[2];
    for (std::size_t i = 0; i < count; ++i) {
        const LoggedHand& hand = log.hands[offset + i];
        const bool tutorial = firstHandIsTutorial && offset + i == 0;
        if (hand.seats.size() != 4) {
            errors.push_back("hand " + std::to_string(offset + i) + " lacks its hand lines");
            continue;
        }
        const std::array<int, 4> tricks = CreditedTricks(hand, tutorial);
        for (int side = 0; side < 2; ++side) {
            SeatResult seats[2];
            for (int k = 0; k < 2; ++k) {
                const int seat = kSeats[side][k];
                // Bids are looked up by position, so the hand lines must stand in seat order.
                const int bid = hand.seats[seat].bid;
                seats[k] = {bid, southBlindNil && seat == 0 && bid == 0, tricks[seat]};
            }
            const ReferenceStats expected =
                ScoreHand(seats[0], seats[1], i == 0 ? nullptr : &previous[side], sandbagPenalty);
            const nlohmann::json& stored = history[kSides[side]][i];
            if (stored != ToJson(expected))
                errors.push_back(std::string(kSides[side]) + " hand " + std::to_string(i + 1) +
                                 ": stored " + stored.dump() + ", expected " +
                                 ToJson(expected).dump());
            // Carries the computed record, not the stored one, so one wrong stored record doesn't
            // shift what is expected of the later ones.
            previous[side] = expected;
        }
    }
    return errors;
}

}  // namespace tests
