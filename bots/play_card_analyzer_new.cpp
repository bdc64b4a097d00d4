/*
 * Picks a card by fixed rules, in one short-lived object per choice. The constructor gathers the
 * legal cards of the seat and its partner, then derives the suits open to the rules and a fallback
 * lowest card. Select runs the lead or follow rules, whose helpers share these fields, and may
 * then mirror the result through SelectReverseCard. The follow rules store the led and the highest
 * card before their helpers use them, and turn to the lead rules when the trick is empty.
 */
#include "bots/play_card_analyzer_new.h"

#include <algorithm>

#include "bots/bad_player.h"
#include "bots/card_model_helper.h"

namespace bots {

namespace {

Suit SuitOf(const CardModel& c) {
    return CardModelHelper::GetSuit(c);
}

// The chooser's suit order: the flags in value order, spades aside.
constexpr Suit kPlainOrder[3] = {Suit::Clubs, Suit::Hearts, Suit::Diamonds};

bool AllSpades(const CardModelList& list) {
    return std::all_of(list.begin(), list.end(),
                       [](const CardModel& c) { return CardModelHelper::IsSpades(c); });
}

}  // namespace

std::optional<CardModel> PlayCardAnalyzerNew::SelectCard(const PlayerModel& player,
                                                         const SpadesModel& core,
                                                         bool isFirstMove) {
    PlayCardAnalyzerNew analyzer(player, core);
    if (analyzer._legalCards.empty()) return std::nullopt;
    return analyzer.Select(isFirstMove);
}

PlayCardAnalyzerNew::PlayCardAnalyzerNew(const PlayerModel& player, const SpadesModel& core)
    : _core(core), _player(player) {
    _partner = core.GetPartner(player);
    // Both lists use the choosing seat's spades-broken flag.
    _legalCards = player.LegalCards(core, player.IsSpadesBroken);
    // Without a partner this list stays empty, and the partner rules find nothing in it.
    if (_partner != nullptr) _partnerCards = _partner->LegalCards(core, player.IsSpadesBroken);
    _isBadSuit = false;
    // Both steps read `_legalCards`, so they must come after it is filled.
    InitAvailableSuits();
    InitLowestCard();
}

CardModel PlayCardAnalyzerNew::Select(bool isFirstMove) {
    const CardModel target = isFirstMove ? SelectLeadCard() : SelectFollowCard();
    // Leaving here keeps the partner seat from ever reaching the mirror, though its lead may
    // already have been bent.
    if (_player.SeatId == PARTNER_SEAT_ID) return target;
    // A lead already bent to another suit is not mirrored as well; the flag is tested first, so
    // IsBadGame is not even asked then.
    if (!_isBadSuit && BadPlayer::IsBadGame(_player.SeatId, BadPlayerStates::Rank)) {
        return SelectReverseCard(target, _legalCards);
    }
    return target;
}

// Spades are listed only when the seat can play nothing else. A seat with clubs and spades gets
// just clubs, so the rules that walk this list do not lead a spade early. Three slots are enough:
// one for spades alone, or up to three plain suits.
void PlayCardAnalyzerNew::InitAvailableSuits() {
    _availableCount = 0;
    if (AllSpades(_legalCards)) {
        _availableSuits[_availableCount++] = Suit::Spades;
        return;
    }
    for (Suit suit : kPlainOrder) {
        const bool held = std::any_of(_legalCards.begin(), _legalCards.end(),
                                      [suit](const CardModel& c) { return SuitOf(c) == suit; });
        if (held) _availableSuits[_availableCount++] = suit;
    }
}

void PlayCardAnalyzerNew::InitLowestCard() {
    // A spade becomes the fallback only when no plain card is legal; otherwise even the two of
    // spades is passed over for a higher plain card.
    const Suit mask = AllSpades(_legalCards) ? Suit::Spades : kPlainSuits;
    _lowestCard = GetLowestCard(mask).value_or(_legalCards.front());
}

bool PlayCardAnalyzerNew::IsAvailable(Suit suit) const {
    // The search stops at `_availableCount`, as the slots beyond it hold no suit.
    return std::find(_availableSuits, _availableSuits + _availableCount, suit) !=
           _availableSuits + _availableCount;
}

Suit PlayCardAnalyzerNew::FirstAvailableSuit() const {
    return _availableCount > 0 ? _availableSuits[0] : Suit::None;
}

std::optional<CardModel> PlayCardAnalyzerNew::GetLowestCard(Suit mask) const {
    const CardModel* best = nullptr;
    for (const CardModel& c : _legalCards) {
        // The strict comparison keeps the first card in list order when ranks are equal, which can
        // happen when the mask spans several suits.
        if (InMask(SuitOf(c), mask) && (best == nullptr || c.Rank() < best->Rank())) best = &c;
    }
    if (best == nullptr) return std::nullopt;
    return *best;
}

CardModel PlayCardAnalyzerNew::LowestOr(Suit mask) const {
    return GetLowestCard(mask).value_or(_lowestCard);
}

// Returns the suit's cards lowest first; callers rely on this, taking element 0 as the lowest and
// an index as the card's place in the suit.
CardModelList PlayCardAnalyzerNew::GetSuitCards(Suit suit, const CardModelList& list) {
    CardModelList cards;
    for (const CardModel& c : list) {
        if (SuitOf(c) == suit) cards.push_back(c);
    }
    // Insertion sort: stable, and a suit holds at most 13 cards.
    for (std::size_t i = 1; i < cards.size(); ++i) {
        const CardModel c = cards[i];
        std::size_t j = i;
        for (; j > 0 && cards[j - 1].Rank() > c.Rank(); --j)
            cards[j] = cards[j - 1];
        cards[j] = c;
    }
    return cards;
}

int PlayCardAnalyzerNew::TopHeldRank(Suit suit) {
    if (!_topHeldKnown) {
        // Nothing moves while a seat chooses, so the cards still out are read once.
        for (const CardModel& c : _core.playedCards()) {
            // Suit() is the zero-based index, diamonds 0 to spades 3, and the mask keeps it within
            // the four slots.
            int& top = _topHeld[c.Suit() & 3];
            top = std::max(top, c.Rank());
        }
        _topHeldKnown = true;
    }
    switch (suit) {
        case Suit::Diamonds:
            return _topHeld[0];
        case Suit::Clubs:
            return _topHeld[1];
        case Suit::Hearts:
            return _topHeld[2];
        case Suit::Spades:
            return _topHeld[3];
        default:
            return 0;
    }
}

// Looks only at suits this seat can lead, even when given the partner's cards. A king of hearts
// (13) qualifies once the ace is gone, but not while some seat holds it (14). Among several
// candidates the highest rank wins, and on a tie the suit listed first.
std::optional<CardModel> PlayCardAnalyzerNew::GetAbsoluteWinningCard(const CardModelList& list) {
    std::optional<CardModel> best;
    for (int i = 0; i < _availableCount; ++i) {
        const Suit suit = _availableSuits[i];
        const CardModel* top = nullptr;
        for (const CardModel& c : list) {
            if (SuitOf(c) == suit && (top == nullptr || c.Rank() > top->Rank())) top = &c;
        }
        // A candidate is the top card of its suit still in play.
        if (top != nullptr && top->Rank() >= TopHeldRank(suit) &&
            (!best || top->Rank() > best->Rank())) {
            best = *top;
        }
    }
    return best;
}

// Unlike GetAbsoluteWinningCard, this asks only for rank, so the card may still be beaten by one
// in another hand.
std::optional<CardModel> PlayCardAnalyzerNew::GetHighestCard(const CardModelList& list) const {
    const CardModel* best = nullptr;
    for (const CardModel& c : list) {
        if (IsAvailable(SuitOf(c)) && (best == nullptr || c.Rank() > best->Rank())) best = &c;
    }
    if (best == nullptr) return std::nullopt;
    return *best;
}

std::pair<bool, Suit> PlayCardAnalyzerNew::PartnerCanPlaySpades() const {
    if (_partner == nullptr) return {false, Suit::None};
    // The whole hand is searched for spades, while the void test below uses the partner's legal
    // cards.
    const CardModelList partnerHand = _partner->Cards();
    const bool partnerHoldsSpades =
        std::any_of(partnerHand.begin(), partnerHand.end(),
                    [](const CardModel& c) { return CardModelHelper::IsSpades(c); });
    if (!partnerHoldsSpades) return {false, Suit::None};
    // Such a partner trumps any plain lead, so Spades here stands for no particular suit to lead.
    if (AllSpades(_partnerCards)) return {true, Suit::Spades};
    for (int i = 0; i < _availableCount; ++i) {
        const Suit suit = _availableSuits[i];
        const bool partnerHas =
            std::any_of(_partnerCards.begin(), _partnerCards.end(),
                        [suit](const CardModel& c) { return SuitOf(c) == suit; });
        if (!partnerHas) return {true, suit};
    }
    return {false, Suit::None};
}

int PlayCardAnalyzerNew::LegalSuitsCount() const {
    // Each suit sets its flag once however many cards it has, so counting the flags counts the
    // suits.
    Suit seen = Suit::None;
    for (const CardModel& c : _legalCards)
        seen = seen | SuitOf(c);
    int count = 0;
    for (Suit s : {Suit::Clubs, Suit::Hearts, Suit::Spades, Suit::Diamonds}) {
        if (InMask(s, seen)) ++count;
    }
    return count;
}

std::optional<CardModel> PlayCardAnalyzerNew::GetWinningCard() const {
    if (!_highestPlayedCard) return std::nullopt;
    const Suit suit = SuitOf(*_highestPlayedCard);
    const int rank = _highestPlayedCard->Rank();
    const CardModel* best = nullptr;
    for (const CardModel& c : _legalCards) {
        // Takes the highest card that beats the trick so far: with the nine on top and the ten and
        // king in hand, it gives the king.
        if (SuitOf(c) == suit && c.Rank() > rank && (best == nullptr || c.Rank() > best->Rank())) {
            best = &c;
        }
    }
    if (best == nullptr) return std::nullopt;
    return *best;
}

// Takes the lowest spade that wins, to save the higher ones. It compares ranks alone, so it is
// meant for a trick whose highest card is itself a spade.
std::optional<CardModel> PlayCardAnalyzerNew::GetWinningSpade() const {
    if (!_highestPlayedCard) return std::nullopt;
    const int rank = _highestPlayedCard->Rank();
    const CardModel* best = nullptr;
    for (const CardModel& c : _legalCards) {
        if (CardModelHelper::IsSpades(c) && c.Rank() > rank &&
            (best == nullptr || c.Rank() < best->Rank())) {
            best = &c;
        }
    }
    if (best == nullptr) return std::nullopt;
    return *best;
}

// Sets `_isBadSuit` rather than returning it. Both suit conditions ensure at least two plain
// suits, so there is another one to lead; only then is IsBadGame asked.
void PlayCardAnalyzerNew::IsBadSuit(BadPlayerStates state) {
    const int suits = LegalSuitsCount();
    const bool holdsSpades =
        std::any_of(_legalCards.begin(), _legalCards.end(),
                    [](const CardModel& c) { return CardModelHelper::IsSpades(c); });
    // No seat test here: the human's partner may make these leads too.
    _isBadSuit =
        (suits > 2 || (suits == 2 && !holdsSpades)) && BadPlayer::IsBadGame(_player.SeatId, state);
}

// With clubs, hearts and diamonds open and hearts the good suit, this gives the lowest of clubs
// and diamonds together.
CardModel PlayCardAnalyzerNew::GetBadSuitCard(Suit suit) const {
    Suit mask = Suit::None;
    for (int i = 0; i < _availableCount; ++i) {
        if (_availableSuits[i] != suit && _availableSuits[i] != Suit::Spades) {
            mask = mask | _availableSuits[i];
        }
    }
    return LowestOr(mask);
}

CardModel PlayCardAnalyzerNew::SelectReverseCard(const CardModel& target,
                                                 const CardModelList& legalCards) {
    // The target always comes from the legal list, so its place is always found.
    const CardModelList suitCards = GetSuitCards(SuitOf(target), legalCards);
    for (std::size_t a = 0; a < suitCards.size(); ++a) {
        // In a list of five, the second lowest card of its suit (a = 1) gives index 5 - 1 - 1 = 3.
        // The result may be of another suit but is still legal, and the index stays in range
        // because a suit has no more cards than the list.
        if (suitCards[a].Id == target.Id) return legalCards[legalCards.size() - 1 - a];
    }
    return target;
}

CardModel PlayCardAnalyzerNew::SelectLeadCard() {
    // 1. A nil seat sheds its lowest card.
    if (_player.Bid() <= 0) return _lowestCard;

    // 2. Cash a sure winner.
    if (const std::optional<CardModel> w = GetAbsoluteWinningCard(_legalCards)) {
        IsBadSuit(BadPlayerStates::LeadSuit);
        // The winner's own suit is what a bent lead avoids.
        return _isBadSuit ? GetBadSuitCard(SuitOf(*w)) : *w;
    }

    // 3. One suit only: its lowest card.
    if (LegalSuitsCount() == 1) return LowestOr(FirstAvailableSuit());

    // 4.
    IsBadSuit(BadPlayerStates::FollowSuit);

    // 5. Lead into a suit the partner can trump.
    const auto [canTrump, s] = PartnerCanPlaySpades();
    if (canTrump) {
        if (IsAvailable(s)) return _isBadSuit ? GetBadSuitCard(s) : LowestOr(s);
        // Reached when the partner's legal cards are all spades: any plain suit will do, so the
        // lowest plain card goes.
        return LowestOr(kPlainSuits);
    }

    // 6. Lead low into the partner's strength.
    std::optional<CardModel> m = GetAbsoluteWinningCard(_partnerCards);
    if (!m) m = GetHighestCard(_partnerCards);
    // Both searches above keep to this seat's open suits, so LowestOr finds a card of that suit
    // here.
    if (m) return _isBadSuit ? GetBadSuitCard(SuitOf(*m)) : LowestOr(SuitOf(*m));
    return LowestOr(FirstAvailableSuit());
}

CardModel PlayCardAnalyzerNew::SelectFollowCard() {
    // Stored in fields because GetWinningCard and GetWinningSpade read the highest card from
    // there.
    _startedCard = _core.GetStarterCard();
    _highestPlayedCard = _core.GetHighCard();
    // Asked to follow an empty trick: the seat is in fact leading.
    if (!_startedCard || !_highestPlayedCard) return SelectLeadCard();

    // 2. Leave a winning partner the trick, unless the partner is nil.
    if (_core.PartnerWinning(_player) && _partner != nullptr && _partner->Bid() > 0) {
        // This test stands before the seat's own nil rule, but both end in the same lowest card.
        return _lowestCard;
    }

    const CardModelList suitCards = GetSuitCards(SuitOf(*_startedCard), _legalCards);

    // 4. A nil seat ducks.
    if (_player.Bid() <= 0) return _lowestCard;

    // 5. Spades led, or void in the led suit.
    if (CardModelHelper::IsSpades(*_startedCard) || suitCards.empty()) {
        const CardModelList spades = GetSuitCards(Suit::Spades, _legalCards);
        if (spades.empty()) return _lowestCard;
        // The trick already has a spade on top, so only a higher one helps; if there is none, the
        // lowest card is given up.
        if (CardModelHelper::IsSpades(*_highestPlayedCard)) {
            return GetWinningSpade().value_or(_lowestCard);
        }
        // No spade is on top yet, so the lowest one is enough to take the lead.
        return spades[0];
    }

    // 6. Win with the highest card of the suit.
    if (!CardModelHelper::IsSpades(*_highestPlayedCard)) {
        if (const std::optional<CardModel> win = GetWinningCard()) return *win;
    }

    // 7.
    return suitCards[0];
}

}  // namespace bots
