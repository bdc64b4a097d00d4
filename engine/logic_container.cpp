/*
 * Keeps one seat's record of the hand in progress and moves it to and from JSON. Neighbours are
 * reached through a lookup function taken from the seat table, so their bids are read from
 * whatever record they hold at that moment. The nil score is computed from bid, type and tricks on
 * each request. A record read from JSON has no hand, deck or neighbours until they are set and
 * LinkSeats runs.
 */
#include "engine/logic_container.h"

#include <utility>

#include "engine/json_fields.h"

namespace engine {

// The hand list and deck are kept as plain pointers and not owned. ID is set before the body runs,
// because LinkSeats works out the neighbours from it.
LogicContainer::LogicContainer(int id, std::vector<Card*>* cards, engine::Deck* deck,
                               SeatTable seats)
    : Deck(deck), HandCards(cards), ID(id) {
    LinkSeats(seats);
}

void LogicContainer::LinkSeats(const SeatTable& seats) {
    constexpr int n = 4;
    // The C++ remainder keeps the sign, so a negative ID would index before the array. The second
    // step brings it back: -1 gives -1, then 3; 5 gives 1.
    const int id = ((ID % n) + n) % n;
    // For seat 3 this picks left 0, right 2 and opposite 1.
    leftPlayer = seats.Players[(id + 1) % n];
    rightPlayer = seats.Players[(id + n - 1) % n];
    oppositePlayer = seats.Players[(id + 2) % n];
    containerAt_ = seats.ContainerAt;
}

// An empty lookup, as in a record not yet linked, reads as no neighbour.
LogicContainer* LogicContainer::ContainerAt(int index) const {
    return containerAt_ ? containerAt_(index) : nullptr;
}

LogicContainer* LogicContainer::LeftContainer() const {
    return ContainerAt(LeftIndex());
}
LogicContainer* LogicContainer::RightContainer() const {
    return ContainerAt(RightIndex());
}
LogicContainer* LogicContainer::OppositeContainer() const {
    return ContainerAt(OppositeIndex());
}

// A 0 can also be a real nil or a bid not made yet; only the partner's record tells these apart.
int LogicContainer::OppositeBid() const {
    const auto* c = OppositeContainer();
    return c ? c->PlayerBid : 0;
}

int LogicContainer::LeftBid() const {
    const auto* c = LeftContainer();
    return c ? c->PlayerBid : 0;
}

int LogicContainer::RightBid() const {
    const auto* c = RightContainer();
    return c ? c->PlayerBid : 0;
}

// Any bid other than 0 scores 0 here, whatever its type. A bid of 0 with BlindNil and no tricks
// gives 200; a plain 0 with two tricks gives -100.
int NilResult(int bid, BidType type, int tricks) {
    if (bid != 0) return 0;
    const int value = type == BidType::BlindNil ? 200 : 100;
    return tricks == 0 ? value : -value;
}

int LogicContainer::NilScore() const {
    return NilResult(PlayerBid, BidType, Tricks);
}

Card* LogicContainer::GetLastCard() const {
    if (HandCards == nullptr || HandCards->empty()) return nullptr;
    return HandCards->front();
}

void LogicContainer::Clear() {
    PlayerBid = 0;
    FirstTrickTurnNubmer = 0;
    Tricks = 0;
    PlayedCards.clear();
    PartnerTrumpedSuits.clear();
    OpponentTrumpedSuits.clear();
    // Inside the class, BidType names the member, so the enum needs its namespace.
    BidType = engine::BidType::SeeCards;
    IsBidMade = false;
}

std::string LogicContainer::ToString() const {
    std::string s = "\nTricks: [" + std::to_string(Tricks) + "]";
    s += "\nPrtnTrmpS: [";
    for (Suits suit : PartnerTrumpedSuits)
        s += std::string(SuitName(suit)) + ",";
    s += "]";
    s += "\nOppTrmpS: [";
    for (Suits suit : OpponentTrumpedSuits)
        s += std::string(SuitName(suit)) + ",";
    s += "]\n";
    return s;
}

// The ordered JSON type keeps insertion order, so the order of these assignments is the order of
// the stored members.
void to_json(nlohmann::ordered_json& j, const LogicContainer& c) {
    j = nlohmann::ordered_json::object();
    j["ID"] = c.ID;
    auto played = nlohmann::ordered_json::array();
    for (const auto& card : c.PlayedCards)
        played.push_back(card);
    j["PlayedCards"] = std::move(played);
    auto partner = nlohmann::ordered_json::array();
    for (Suits s : c.PartnerTrumpedSuits)
        partner.push_back(static_cast<int>(s));
    j["PartnerTrumpedSuits"] = std::move(partner);
    auto opponent = nlohmann::ordered_json::array();
    for (Suits s : c.OpponentTrumpedSuits)
        opponent.push_back(static_cast<int>(s));
    j["OpponentTrumpedSuits"] = std::move(opponent);
    j["PlayerBid"] = c.PlayerBid;
    j["FirstTrickTurnNubmer"] = c.FirstTrickTurnNubmer;
    j["IsBidMade"] = c.IsBidMade;
    j["Tricks"] = c.Tricks;
    j["BidType"] = static_cast<int>(c.BidType);
    j["NilScore"] = c.NilScore();
}

namespace {

// A missing member gives an empty list; one that is not an array, or holds a non-integer, throws.
std::vector<Suits> ReadSuits(const nlohmann::ordered_json& j, const char* key) {
    std::vector<Suits> out;
    if (const auto* v = JsonMember(j, key)) {
        for (const auto& e : JsonAsArray(*v, key)) {
            out.push_back(static_cast<Suits>(JsonAsInt(e, key)));
        }
    }
    return out;
}

}  // namespace

LogicContainer LogicContainerFromJson(const nlohmann::ordered_json& j) {
    JsonAsObject(j, "LogicContainer");
    // The ID is read first because the constructor needs it; a record without one becomes seat 0.
    std::int32_t id = 0;
    JsonReadInt(j, "ID", id);
    LogicContainer c(id, nullptr, nullptr);  // linked when its seat resumes
    if (const auto* v = JsonMember(j, "PlayedCards")) {
        for (const auto& e : JsonAsArray(*v, "PlayedCards"))
            c.PlayedCards.push_back(e.get<CardData>());
    }
    c.PartnerTrumpedSuits = ReadSuits(j, "PartnerTrumpedSuits");
    c.OpponentTrumpedSuits = ReadSuits(j, "OpponentTrumpedSuits");
    JsonReadInt(j, "PlayerBid", c.PlayerBid);
    JsonReadInt(j, "FirstTrickTurnNubmer", c.FirstTrickTurnNubmer);
    JsonReadBool(j, "IsBidMade", c.IsBidMade);
    JsonReadInt(j, "Tricks", c.Tricks);
    // Read through a plain integer, as the reader can't fill an enum. A missing member gives the
    // enumerator whose value is 0.
    std::int32_t bidType = 0;
    JsonReadInt(j, "BidType", bidType);
    c.BidType = static_cast<BidType>(bidType);
    // NilScore follows from bid, type and tricks; the stored value is not trusted.
    return c;
}

}  // namespace engine
