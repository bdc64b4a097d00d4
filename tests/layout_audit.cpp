#include "tests/layout_audit.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include <glm/vec4.hpp>

#include "engine/card.h"
#include "engine/hand.h"
#include "engine/human.h"
#include "engine/player.h"
#include "engine/playing_card_area_handler.h"
#include "engine/team_score.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "table/banner_panel.h"
#include "table/bid_message_controller.h"
#include "table/set_bid_panel_controller_ui.h"

namespace tests {

namespace {

using platform::GameObject;
using platform::Rect;

// Screen pixels a box may reach past another before a person would see it.
constexpr float kSlack = 2.0f;

Rect BoxOf(const std::array<glm::vec3, 4>& corners) {
    glm::vec2 lo(1e30f);
    glm::vec2 hi(-1e30f);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Empty(const Rect& r) {
    return !(r.width > 0.0f) || !(r.height > 0.0f);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// More than a sliver in common.
bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = Intersect(a, b);
    return both.width > kSlack && both.height > kSlack;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() - kSlack && inner.yMin() >= outer.yMin() - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

std::string PathOf(const GameObject* object) {
    std::string path;
    for (const GameObject* o = object; o != nullptr; o = o->parent())
        path = o->name() + (path.empty() ? "" : "/" + path);
    return path;
}

std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "(" << static_cast<int>(r.x) << "," << static_cast<int>(r.y) << " "
        << static_cast<int>(r.width) << "x" << static_cast<int>(r.height) << ")";
    return out.str();
}

// The part of the screen an object can show on: the window, cut to the viewports of the
// scroll views it scrolls in.
Rect VisibleArea(const GameObject* object) {
    return platform::ScrollRect::VisibleScreenArea(object);
}

bool Shows(const platform::Graphic* g) {
    return g->EffectiveColor().a > 0.05f;
}

// A widget a person can tap: interactable, and reached by a tap somewhere on it.
struct Tappable {
    const GameObject* object;
    Rect box;      // the part inside its visible area
    bool visible;  // draws something itself (not a bare tap area)
};

bool Related(const GameObject* a, const GameObject* b) {
    return a == b || a->IsChildOf(b) || b->IsChildOf(a);
}

// Points spread evenly over a box, where a finger could land on it.
std::vector<glm::vec2> PointsOver(const Rect& box) {
    constexpr int kSteps = 5;
    std::vector<glm::vec2> points;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j)
            points.emplace_back(box.x + box.width * (i + 0.5f) / kSteps,
                                box.y + box.height * (j + 0.5f) / kSteps);
    return points;
}

// What taps at points spread over `box` land on (null where nothing takes them), up to the first
// that lands on `object`.
std::vector<const GameObject*> TapTargets(const GameObject* object, const Rect& box) {
    std::vector<const GameObject*> targets;
    for (const glm::vec2 p : PointsOver(box)) {
        GameObject* hit = platform::EventSystem::Raycast(p);
        targets.push_back(
            hit != nullptr
                ? platform::EventSystem::GetEventHandler<platform::IPointerClickHandler>(hit)
                : nullptr);
        if (targets.back() == object) return targets;
    }
    return targets;
}

bool IsTappable(const GameObject* object) {
    const auto* s = object != nullptr ? object->GetComponent<platform::Selectable>() : nullptr;
    return s != nullptr && s->IsInteractable();
}

// The canvas that draws an object as one layer: the nearest one that sorts on its own.
const platform::Canvas* LayerOf(const GameObject* object) {
    for (const GameObject* o = object; o != nullptr; o = o->parent())
        if (const auto* canvas = o->GetComponent<platform::Canvas>())
            if (canvas->overrideSorting() || canvas->isRootCanvas()) return canvas;
    return nullptr;
}

// Everything drawn, back to front, and the last graphic that covers the whole window: the felt,
// or the shade of the dialog on top. What is drawn before it is out of play.
struct DrawOrder {
    std::vector<platform::Graphic*> drawn;
    std::map<const platform::Graphic*, std::size_t> index;
    std::vector<std::size_t> coveringWindow;  // the felt, the shades
    std::size_t felt = 0;
    std::size_t shade = 0;

    DrawOrder() : drawn(platform::Canvas::GraphicsInDrawOrder()) {
        const glm::vec2 screen = platform::Canvas::ScreenSize();
        const Rect window{0.0f, 0.0f, screen.x, screen.y};
        bool first = true;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            index[drawn[i]] = i;
            if (!Shows(drawn[i]) || !Inside(window, ScreenBox(drawn[i]->gameObject()))) continue;
            if (first) felt = i;
            first = false;
            shade = i;
            coveringWindow.push_back(i);
        }
    }
    // The last such graphic is a dialog's shade over the table, not the table's own.
    bool HasShade() const {
        return !drawn.empty() &&
               LayerOf(drawn[felt]->gameObject()) != LayerOf(drawn[shade]->gameObject());
    }
    std::size_t At(const platform::Graphic* g) const {
        const auto found = index.find(g);
        return found != index.end() ? found->second : 0;
    }
    bool Drawn(const platform::Graphic* g) const { return index.count(g) != 0; }
    // How much of what is drawn at `at` the window-wide graphics over it take away (0 none, 1
    // all): the dialogs' shades, one over another.
    float DarknessOver(std::size_t at) const {
        float through = 1.0f;
        for (std::size_t i : coveringWindow)
            if (i > at) through *= 1.0f - drawn[i]->EffectiveColor().a;
        return 1.0f - through;
    }
};

struct OnScreen {
    std::vector<Tappable> tappables;
    LayoutFaults buried;  // widgets no tap can reach, for other widgets lie over all of them
};

OnScreen TappablesOnScreen(const DrawOrder& order) {
    OnScreen found;
    const glm::vec2 screen = platform::Canvas::ScreenSize();
    const Rect window{0.0f, 0.0f, screen.x, screen.y};
    for (platform::Selectable* s : platform::FindObjectsOfType<platform::Selectable>()) {
        if (!s->IsInteractable()) continue;
        const GameObject* object = s->gameObject();
        const platform::Graphic* own = object->GetComponent<platform::Graphic>();
        const bool visible = own != nullptr && Shows(own);
        const Rect box = Intersect(ScreenBox(object), VisibleArea(object));
        if (Empty(box)) {
            // Not one pixel of it on screen, though nothing scrolls it out of view.
            if (visible && !Overlap(ScreenBox(object), window) && VisibleArea(object) == window)
                found.buried.push_back("'" + PathOf(object) + "' " + Describe(ScreenBox(object)) +
                                       " lies outside the window");
            continue;
        }
        const std::vector<const GameObject*> targets = TapTargets(object, box);
        if (targets.back() == object) {
            found.tappables.push_back({object, box, visible});
            continue;
        }
        // Hidden by a dialog's shade is as it should be (under it, all is out of play); hidden
        // by other buttons alone it can never be tapped.
        if (own != nullptr && order.HasShade() && order.At(own) < order.shade) continue;
        const bool underButtons = std::all_of(targets.begin(), targets.end(), [&](auto* t) {
            return IsTappable(t) && !Related(t, object);
        });
        if (underButtons)
            found.buried.push_back("'" + PathOf(object) + "' " + Describe(box) + " lies under '" +
                                   PathOf(targets.front()) + "'");
    }
    return found;
}

// Nothing but buttons lies over `object` at `point`: the first thing above it that is not a
// button (or part of one) is the object itself or what it sits on.
bool InView(const GameObject* object, glm::vec2 point) {
    for (platform::Graphic* g : platform::EventSystem::RaycastAll(point)) {
        const GameObject* hit = g->gameObject();
        if (Related(hit, object)) return true;
        if (hit->GetComponentInParent<platform::Selectable>() == nullptr) return false;
    }
    return true;
}

// The screen box of a rect in an object's own space.
Rect ScreenBoxOf(const GameObject* object, const Rect& local) {
    const glm::mat4 toWorld = object->rectTransform()->localToWorldMatrix();
    std::array<glm::vec3, 4> corners;
    const glm::vec2 points[] = {
        local.min(), {local.xMin(), local.yMax()}, local.max(), {local.xMax(), local.yMin()}};
    for (int i = 0; i < 4; ++i)
        corners[i] = glm::vec3(toWorld * glm::vec4(points[i], 0.0f, 1.0f));
    return BoxOf(corners);
}

// The screen box of what a label draws.
std::optional<Rect> InkBox(platform::Renderer& renderer, const platform::Text& text) {
    const Rect local = renderer.TextExtent(text);
    if (Empty(local)) return std::nullopt;
    return ScreenBoxOf(text.gameObject(), local);
}

void CheckTexts(platform::Renderer& renderer, const std::vector<Tappable>& tappables,
                LayoutFaults& faults) {
    for (platform::Graphic* g : platform::Canvas::GraphicsInDrawOrder()) {
        auto* text = dynamic_cast<platform::Text*>(g);
        if (text == nullptr || !Shows(text) || text->VisibleText().empty()) continue;
        const std::optional<Rect> ink = InkBox(renderer, *text);
        if (!ink) continue;
        const GameObject* object = text->gameObject();
        const Rect visible = VisibleArea(object);
        if (!Overlap(*ink, visible)) continue;  // scrolled out of its view
        const std::string name = "text '" + text->VisibleText() + "' (" + PathOf(object) + ")";
        const Rect box = ScreenBox(object);
        // What a clip cuts away is not seen (a field's long line shows its end).
        if (!Inside(Intersect(*ink, visible), box))
            faults.push_back(name + " does not fit its box: ink " + Describe(*ink) + ", box " +
                             Describe(box));
        // Under a button it does not belong to: the button hides it or takes its taps. A text
        // that a dialog covers is out of sight, as it should be.
        if (!InView(object, ink->center())) continue;
        for (const Tappable& t : tappables) {
            // A dialog's buttons over the table hide what is under them, as they should.
            if (!t.visible || Related(object, t.object) || LayerOf(object) != LayerOf(t.object))
                continue;
            if (Overlap(*ink, t.box))
                faults.push_back(name + " runs under '" + PathOf(t.object) + "'");
        }
    }
}

// What a person types stays inside the field, however long: it never runs over the field's
// frame, the dialog or what lies beside it.
void CheckFields(platform::Renderer& renderer, LayoutFaults& faults) {
    for (platform::InputField* field : platform::FindObjectsOfType<platform::InputField>()) {
        const platform::Text* text = field->textComponent();
        if (!field->isActiveAndEnabled() || text == nullptr || !Shows(text) ||
            text->VisibleText().empty())
            continue;
        const std::optional<Rect> ink = InkBox(renderer, *text);
        if (!ink) continue;
        const Rect seen = Intersect(*ink, VisibleArea(text->gameObject()));
        const Rect box = ScreenBox(field->gameObject());
        if (!Empty(seen) && !Inside(seen, box))
            faults.push_back("the text '" + text->VisibleText() + "' of the field '" +
                             PathOf(field->gameObject()) + "' " + Describe(box) +
                             " runs out of it: " + Describe(seen));
    }
}

// The strip of the bottom banner while it shows.
struct Banner {
    const GameObject* strip = nullptr;
    Rect box;

    Banner() {
        GameObject* found = platform::EventSystem::FindByName("TestBanner");
        if (found == nullptr || !found->activeInHierarchy()) return;
        strip = found;
        box = ScreenBox(found);
    }
    bool Covers(const GameObject* object, const Rect& r) const {
        return strip != nullptr && object != strip && !object->IsChildOf(strip) && Overlap(r, box);
    }
};

void CheckTappables(const std::vector<Tappable>& tappables, const Banner& banner,
                    LayoutFaults& faults) {
    const glm::vec2 screen = platform::Canvas::ScreenSize();
    const Rect window{0.0f, 0.0f, screen.x, screen.y};
    for (std::size_t i = 0; i < tappables.size(); ++i) {
        const Tappable& t = tappables[i];
        const std::string name = "'" + PathOf(t.object) + "' " + Describe(t.box);
        const Rect whole = ScreenBox(t.object);
        if (!Inside(whole, window)) faults.push_back(name + " lies partly outside the window");
        if (banner.Covers(t.object, t.box)) faults.push_back(name + " lies under the banner");
        for (std::size_t j = i + 1; j < tappables.size(); ++j) {
            const Tappable& u = tappables[j];
            if (Related(t.object, u.object)) continue;
            if (Overlap(t.box, u.box))
                faults.push_back(name + " overlaps '" + PathOf(u.object) + "' " + Describe(u.box));
        }
    }
}

// What a dialog holds stays inside its frame (the "Body" inside the rim of a dialog plate).
void CheckDialogs(const Banner& banner, LayoutFaults& faults) {
    for (GameObject* body : platform::Engine::Instance().AllGameObjects()) {
        if (body->name() != "Body" || !body->activeInHierarchy() || body->parent() == nullptr)
            continue;
        const GameObject* plate = nullptr;
        for (int i = 0; i < body->parent()->childCount(); ++i)
            if (body->parent()->GetChild(i)->name() == "Plate") plate = body->parent()->GetChild(i);
        if (plate == nullptr) continue;
        const Rect inside = ScreenBox(body);
        if (banner.Covers(plate, ScreenBox(plate)))
            faults.push_back("the banner covers the frame of '" + PathOf(plate) + "' " +
                             Describe(ScreenBox(plate)));
        for (platform::Graphic* g : body->GetComponentsInChildren<platform::Graphic>()) {
            if (!Shows(g) || dynamic_cast<platform::Text*>(g) != nullptr) continue;
            const GameObject* object = g->gameObject();
            const Rect box = Intersect(ScreenBox(object), VisibleArea(object));
            if (Empty(box) || Inside(box, inside)) continue;
            faults.push_back("'" + PathOf(object) + "' " + Describe(box) +
                             " runs over the frame of its dialog " + Describe(inside));
        }
    }
}

// The seats' bid bubbles must not cover each other.
void CheckBubbles(LayoutFaults& faults) {
    std::vector<const GameObject*> shown;
    for (table::BidMessageController* bubble :
         platform::FindObjectsOfType<table::BidMessageController>()) {
        const auto* image = bubble->gameObject()->GetComponent<platform::Image>();
        if (image != nullptr && Shows(image)) shown.push_back(bubble->gameObject());
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (Overlap(ScreenBox(shown[i]), ScreenBox(shown[j])))
                faults.push_back("bubble '" + PathOf(shown[i]) + "' " +
                                 Describe(ScreenBox(shown[i])) + " overlaps '" + PathOf(shown[j]) +
                                 "' " + Describe(ScreenBox(shown[j])));
}

// A tutorial tip must leave the cards of the trick in sight.
void CheckTips(LayoutFaults& faults) {
    std::vector<Rect> trick;
    for (engine::Card* card : platform::FindObjectsOfType<engine::Card>()) {
        const GameObject* parent = card->gameObject()->parent();
        if (parent == nullptr || parent->GetComponent<engine::PlayingCardAreaHandler>() == nullptr)
            continue;
        for (platform::Graphic* g :
             card->gameObject()->GetComponentsInChildren<platform::Graphic>())
            if (Shows(g)) trick.push_back(ScreenBox(g->gameObject()));
    }
    for (GameObject* object : platform::Engine::Instance().AllGameObjects()) {
        if (object->name() != "TutorialMessage" || !object->activeInHierarchy()) continue;
        const auto* image = object->GetComponent<platform::Image>();
        if (image == nullptr || !Shows(image)) continue;
        const Rect tip = ScreenBox(object);
        for (const Rect& card : trick) {
            if (!Overlap(tip, card)) continue;
            faults.push_back("tip '" + PathOf(object) + "' " + Describe(tip) +
                             " covers a card of the trick " + Describe(card));
            break;
        }
    }
}

// A dialog's shade over the table puts the table out of play; a widget drawn over the shade that
// is not the dialog's own can still be tapped behind the dialog's back. The banner is the ad
// network's strip, over everything by design.
void CheckOverShade(const DrawOrder& order, const std::vector<Tappable>& tappables,
                    const Banner& banner, LayoutFaults& faults) {
    if (!order.HasShade()) return;
    const GameObject* shade = order.drawn[order.shade]->gameObject();
    const GameObject* dialog = shade->parent() != nullptr ? shade->parent() : shade;
    for (const Tappable& t : tappables) {
        if (Related(t.object, dialog) ||
            (banner.strip != nullptr && Related(t.object, banner.strip)))
            continue;
        bool over = false;
        for (platform::Graphic* g : t.object->GetComponentsInChildren<platform::Graphic>())
            over = over || (Shows(g) && order.At(g) > order.shade);
        if (over)
            faults.push_back("'" + PathOf(t.object) + "' " + Describe(t.box) +
                             " shows over the shade of '" + PathOf(dialog) + "'");
    }
}

// While a dialog holds the input, the controls beside it (the header's buttons, the hint) cannot
// be used and must read so: where the dialog does not cover one, the shades over it darken it at
// least as much as the settings' shade does, or it is not shown. Through a lighter shade, beside
// the dialog's own buttons, it reads as one more of them. The seats (their plates, where a tap
// renames) are the table itself, which a dialog dims on purpose so the game stays in view.
void CheckControlsBesideDialogs(const DrawOrder& order, const Banner& banner,
                                LayoutFaults& faults) {
    constexpr float kCoveringDarkness = 235.0f / 255.0f;
    if (!order.HasShade()) return;
    const GameObject* shade = order.drawn[order.shade]->gameObject();
    const GameObject* dialog = shade->parent() != nullptr ? shade->parent() : shade;
    for (platform::Selectable* s : platform::FindObjectsOfType<platform::Selectable>()) {
        const GameObject* object = s->gameObject();
        if (!s->IsInteractable() || !object->activeInHierarchy() ||
            object->GetComponentInParent<engine::Player>() != nullptr || Related(object, dialog) ||
            (banner.strip != nullptr && Related(object, banner.strip)))
            continue;
        // The front-most of what it draws (a button's face may be a part of its own) is the
        // least darkened; one drawn over the shade is another rule's fault.
        std::optional<std::size_t> front;
        for (const platform::Graphic* g : object->GetComponentsInChildren<platform::Graphic>())
            if (Shows(g) && order.Drawn(g)) front = std::max(front.value_or(0), order.At(g));
        if (!front || *front >= order.shade) continue;
        const float darkness = order.DarknessOver(*front);
        if (darkness >= kCoveringDarkness) continue;
        // Beside the dialog: somewhere on the control, nothing but the shades lies over it.
        const Rect box = Intersect(ScreenBox(object), VisibleArea(object));
        if (Empty(box)) continue;
        const std::vector<glm::vec2> points = PointsOver(box);
        const bool beside = std::any_of(points.begin(), points.end(), [&](glm::vec2 p) {
            const std::vector<platform::Graphic*> hits = platform::EventSystem::RaycastAll(p);
            return !hits.empty() && order.Drawn(hits.front()) &&
                   std::find(order.coveringWindow.begin(), order.coveringWindow.end(),
                             order.At(hits.front())) != order.coveringWindow.end();
        });
        if (beside)
            faults.push_back("'" + PathOf(object) + "' " + Describe(box) + " shows beside '" +
                             PathOf(dialog) + "' through a shade of " +
                             std::to_string(static_cast<int>(std::lround(darkness * 255.0f))) +
                             ", lighter than 235");
    }
}

// A seat's bid bubble or a tutorial tip, or a part of one.
bool IsBubble(const GameObject* object) {
    for (const GameObject* o = object; o != nullptr; o = o->parent())
        if (o->name() == "TutorialMessage" || o->GetComponent<table::BidMessageController>())
            return true;
    return false;
}

// What the table shows a player must stay in sight while no dialog covers the table: the
// seats' cards, their name plates and the teams' plates. What the interface or the banner draws
// over them (a panel dropping down from the score button, a button in the header) hides them.
void CheckTableInSight(const DrawOrder& order, LayoutFaults& faults) {
    const std::vector<platform::Graphic*>& drawn = order.drawn;
    struct Part {
        const platform::Graphic* graphic;
        std::string name;
    };
    std::vector<Part> parts;
    auto add = [&](const platform::Graphic* g, const std::string& name) {
        if (g != nullptr && g->gameObject()->activeInHierarchy() && Shows(g))
            parts.push_back({g, name});
    };
    for (engine::Player* seat : platform::FindObjectsOfType<engine::Player>()) {
        if (platform::Button* plate = seat->EditNameButton())
            add(plate->gameObject()->GetComponent<platform::Graphic>(), "name plate");
        if (seat->Hand() == nullptr) continue;
        for (engine::Card* card : seat->Hand()->Cards) {
            add(card->frontImg, "card");
            add(card->backImg, "card");
        }
    }
    for (engine::TeamScore* team : platform::FindObjectsOfType<engine::TeamScore>())
        for (platform::Graphic* g :
             team->gameObject()->GetComponentsInChildren<platform::Graphic>())
            if (dynamic_cast<platform::Text*>(g) == nullptr) add(g, "team plate");

    for (const Part& part : parts) {
        const std::size_t at = order.At(part.graphic);
        if (at < order.shade) continue;
        const GameObject* object = part.graphic->gameObject();
        const Rect box = ScreenBox(object);
        for (std::size_t i = at + 1; i < drawn.size(); ++i) {
            const platform::Graphic* over = drawn[i];
            if (!Shows(over) || LayerOf(over->gameObject()) == LayerOf(object)) continue;
            // The table's messages pass over it for a moment, as they are meant to.
            if (over->gameObject()->GetComponentInParent<table::BannerPanel>() != nullptr) continue;
            // The seats' bubbles and the tutorial's tips are read over the cards.
            if (IsBubble(over->gameObject())) continue;
            if (!Overlap(box, ScreenBox(over->gameObject()))) continue;
            faults.push_back("'" + PathOf(over->gameObject()) + "' " +
                             Describe(ScreenBox(over->gameObject())) + " covers the " + part.name +
                             " '" + PathOf(object) + "' " + Describe(box));
            break;
        }
    }
}

// The screen box of a part of an object's rect, given in fractions of it (0,0 bottom-left).
Rect PartBox(const GameObject* object, glm::vec2 from, glm::vec2 to) {
    const platform::RectTransform* rt = object->rectTransform();
    if (rt == nullptr) return {};
    const Rect local = rt->rect();
    const glm::vec2 lo = local.min() + local.size() * from;
    const glm::vec2 hi = local.min() + local.size() * to;
    return ScreenBoxOf(object, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

bool IsCardGraphic(const GameObject* object) {
    return object->GetComponentInParent<engine::Card>() != nullptr;
}

// Something laid over the whole window (a dialog's light shade) dims what is under it; the
// player still reads it.
bool CoversWindow(const GameObject* object) {
    const glm::vec2 screen = platform::Canvas::ScreenSize();
    return Inside(Rect{0.0f, 0.0f, screen.x, screen.y}, ScreenBox(object));
}

// The dialog South bids in while it shows (the bid panel or the tutorial's bid dialog).
const GameObject* BidDialog() {
    for (auto* panel : platform::FindObjectsOfType<table::SetBidPanelControllerUI>())
        if (panel->gameObject()->activeInHierarchy()) return panel->gameObject();
    const GameObject* tutorial = platform::EventSystem::FindByName("TutorialBidDialog");
    return tutorial != nullptr && tutorial->activeInHierarchy() ? tutorial : nullptr;
}

// While South bids or may play, the index corner of every card in the hand (rank and suit, at
// the top left of the face) stays in sight: nothing but cards is drawn over it, up to a shade
// that puts the table out of play (a full-screen ad, a dialog of its own), unless that shade is
// the bid dialog's.
void CheckHandCorners(const DrawOrder& order, LayoutFaults& faults) {
    // The corner's share of a card's face.
    constexpr glm::vec2 kCornerFrom{0.0f, 0.72f};
    constexpr glm::vec2 kCornerTo{0.24f, 1.0f};
    for (engine::Human* south : platform::FindObjectsOfType<engine::Human>()) {
        const GameObject* bidding = BidDialog();
        if (south->Hand() == nullptr || (bidding == nullptr && !south->IsSelectingAllowed))
            continue;
        for (engine::Card* card : south->Hand()->Cards) {
            const platform::Image* face = card->frontImg;
            if (face == nullptr || !face->gameObject()->activeInHierarchy() || !Shows(face))
                continue;
            const Rect corner = PartBox(face->gameObject(), kCornerFrom, kCornerTo);
            for (std::size_t i = order.At(face) + 1; i < order.drawn.size(); ++i) {
                const GameObject* over = order.drawn[i]->gameObject();
                if (!Shows(order.drawn[i]) || IsCardGraphic(over)) continue;
                if (CoversWindow(over)) {
                    if (bidding != nullptr && over->IsChildOf(bidding)) continue;
                    break;
                }
                if (!Overlap(corner, Intersect(ScreenBox(over), VisibleArea(over)))) continue;
                faults.push_back("'" + PathOf(over) + "' " + Describe(ScreenBox(over)) +
                                 " covers the index corner of South's card '" +
                                 PathOf(card->gameObject()) + "' " + Describe(corner));
                break;
            }
        }
    }
}

// The seats' bid bubbles and the tutorial's tips are drawn over the cards they overlap.
void CheckBubblesOverCards(const DrawOrder& order, LayoutFaults& faults) {
    std::vector<const platform::Graphic*> bubbles;
    for (table::BidMessageController* bubble :
         platform::FindObjectsOfType<table::BidMessageController>())
        if (const auto* image = bubble->gameObject()->GetComponent<platform::Image>())
            bubbles.push_back(image);
    for (GameObject* object : platform::Engine::Instance().AllGameObjects())
        if (object->name() == "TutorialMessage")
            if (const auto* image = object->GetComponent<platform::Image>())
                bubbles.push_back(image);
    for (const platform::Graphic* bubble : bubbles) {
        const GameObject* object = bubble->gameObject();
        if (!object->activeInHierarchy() || !Shows(bubble)) continue;
        const Rect box = ScreenBox(object);
        for (std::size_t i = order.At(bubble) + 1; i < order.drawn.size(); ++i) {
            const GameObject* over = order.drawn[i]->gameObject();
            if (!Shows(order.drawn[i]) || !IsCardGraphic(over)) continue;
            if (!Overlap(box, ScreenBox(over))) continue;
            faults.push_back("bubble '" + PathOf(object) + "' " + Describe(box) +
                             " is drawn under the card '" + PathOf(over) + "'");
            break;
        }
    }
}

// A team plate shows whole or not at all: the window's edge never cuts it.
void CheckPlatesInWindow(LayoutFaults& faults) {
    const glm::vec2 screen = platform::Canvas::ScreenSize();
    const Rect window{0.0f, 0.0f, screen.x, screen.y};
    for (engine::TeamScore* team : platform::FindObjectsOfType<engine::TeamScore>()) {
        const GameObject* object = team->gameObject();
        if (!object->activeInHierarchy()) continue;
        const Rect box = ScreenBox(object);
        if (Overlap(box, window) && !Inside(box, window))
            faults.push_back("plate '" + PathOf(object) + "' " + Describe(box) +
                             " is cut by the window's edge");
    }
}

bool Blank(const std::string& words) {
    return std::all_of(words.begin(), words.end(), [](unsigned char c) { return std::isspace(c); });
}

// Something a person sees: a label with words in it, or a picture.
bool ShowsContent(const platform::Graphic* g) {
    if (!g->gameObject()->activeInHierarchy() || !Shows(g) || Empty(ScreenBox(g->gameObject())))
        return false;
    const auto* text = dynamic_cast<const platform::Text*>(g);
    return text == nullptr || !Blank(text->VisibleText());
}

bool IsText(const platform::Graphic* g) {
    return dynamic_cast<const platform::Text*>(g) != nullptr;
}

// A plate or panel that carries labels never shows its body with nothing on it: an empty plate
// is a body left behind while what it held moved away or hid. Controls are left out: a button
// may show its icon alone.
void CheckEmptyPlates(const DrawOrder& order, LayoutFaults& faults) {
    const glm::vec2 screen = platform::Canvas::ScreenSize();
    const Rect window{0.0f, 0.0f, screen.x, screen.y};
    for (const platform::Graphic* body : order.drawn) {
        const GameObject* plate = body->gameObject();
        if (IsText(body) || !ShowsContent(body) || !Overlap(ScreenBox(plate), window) ||
            CoversWindow(plate) || IsCardGraphic(plate) ||
            plate->GetComponent<platform::Selectable>() != nullptr ||
            plate->GetComponentsInChildren<platform::Text>(true).empty())
            continue;
        const auto held = plate->GetComponentsInChildren<platform::Graphic>();
        if (std::none_of(held.begin(), held.end(),
                         [body](auto* g) { return g != body && ShowsContent(g); }))
            faults.push_back("plate '" + PathOf(plate) + "' " + Describe(ScreenBox(plate)) +
                             " shows empty: nothing it holds shows");
    }
}

// Two labels whose letters meet cannot both be read (a locked item's price over its name).
// Only what is in play counts: labels a dialog's shade covers are out of sight.
void CheckLabelsApart(platform::Renderer& renderer, const DrawOrder& order, LayoutFaults& faults) {
    struct Label {
        const GameObject* object;
        std::string words;
        Rect ink;
    };
    std::vector<Label> labels;
    for (std::size_t i = order.shade; i < order.drawn.size(); ++i) {
        const auto* text = dynamic_cast<const platform::Text*>(order.drawn[i]);
        if (text == nullptr || !Shows(text) || text->VisibleText().empty()) continue;
        const std::optional<Rect> ink = InkBox(renderer, *text);
        if (!ink) continue;
        const Rect seen = Intersect(*ink, VisibleArea(text->gameObject()));
        if (!Empty(seen)) labels.push_back({text->gameObject(), text->VisibleText(), seen});
    }
    // A line's box holds the font's room above and below its letters: lines that only graze
    // there do not touch.
    const auto meet = [](const Rect& a, const Rect& b) {
        const Rect both = Intersect(a, b);
        return both.width > kSlack && both.height > 0.25f * std::min(a.height, b.height);
    };
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (meet(labels[i].ink, labels[j].ink))
                faults.push_back("text '" + labels[i].words + "' (" + PathOf(labels[i].object) +
                                 ") " + Describe(labels[i].ink) + " runs into text '" +
                                 labels[j].words + "' (" + PathOf(labels[j].object) + ") " +
                                 Describe(labels[j].ink));
}

// What a label is drawn on: the nearest plate, panel or button face above it. The felt and a
// dialog's shade fill the window and hold anything.
const GameObject* PlateUnder(const GameObject* label) {
    for (const GameObject* o = label->parent(); o != nullptr; o = o->parent()) {
        const platform::Graphic* g = o->GetComponent<platform::Graphic>();
        if (g == nullptr || !Shows(g) || dynamic_cast<const platform::Text*>(g) != nullptr)
            continue;
        return CoversWindow(o) ? nullptr : o;
    }
    return nullptr;
}

// A label set in more than one line (wrapped as the renderer wraps it, at its size) holds its
// lines in its own height, and no line's letters leave the plate the label is drawn on: a word
// that wraps onto a line of its own below a strip falls onto whatever lies there.
void CheckLinesInPlates(platform::Renderer& renderer, LayoutFaults& faults) {
    // Screen pixels a line box may pass its label by: the font's size rounds to whole pixels.
    constexpr float kRounding = 1.0f;
    for (platform::Graphic* g : platform::Canvas::GraphicsInDrawOrder()) {
        auto* text = dynamic_cast<platform::Text*>(g);
        if (text == nullptr || !Shows(text) || text->VisibleText().empty()) continue;
        const GameObject* object = text->gameObject();
        const std::vector<platform::Renderer::TextLine> lines = renderer.TextLines(*text);
        const Rect visible = VisibleArea(object);
        const Rect box = ScreenBox(object);
        const GameObject* plate = PlateUnder(object);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Rect line = Intersect(ScreenBoxOf(object, lines[i].box), visible);
            if (Empty(line)) continue;  // scrolled out of its view
            const std::string name = "line " + std::to_string(i + 1) + " of text '" +
                                     text->VisibleText() + "' (" + PathOf(object) + ") ";
            if (lines.size() > 1 &&
                (line.yMin() < box.yMin() - kRounding || line.yMax() > box.yMax() + kRounding))
                faults.push_back(name + Describe(line) + " runs out of the label's height " +
                                 Describe(box));
            const Rect ink = Intersect(ScreenBoxOf(object, lines[i].ink), visible);
            if (plate != nullptr && !Empty(ink) && !Inside(ink, ScreenBox(plate)))
                faults.push_back(name + Describe(ink) + " runs out of '" + PathOf(plate) + "' " +
                                 Describe(ScreenBox(plate)));
        }
    }
}

}  // namespace

Rect ScreenBox(const GameObject* object) {
    if (object == nullptr) return {};
    const platform::RectTransform* rt = object->rectTransform();
    if (rt == nullptr) return {};
    return BoxOf(rt->GetWorldCorners());
}

LayoutFaults AuditLayout(platform::Renderer& renderer) {
    LayoutFaults faults;
    const DrawOrder order;
    const OnScreen onScreen = TappablesOnScreen(order);
    const std::vector<Tappable>& tappables = onScreen.tappables;
    faults.insert(faults.end(), onScreen.buried.begin(), onScreen.buried.end());
    CheckTexts(renderer, tappables, faults);
    CheckFields(renderer, faults);
    const Banner banner;
    CheckTappables(tappables, banner, faults);
    CheckDialogs(banner, faults);
    CheckBubbles(faults);
    CheckTips(faults);
    CheckOverShade(order, tappables, banner, faults);
    CheckControlsBesideDialogs(order, banner, faults);
    CheckTableInSight(order, faults);
    CheckHandCorners(order, faults);
    CheckBubblesOverCards(order, faults);
    CheckPlatesInWindow(faults);
    CheckEmptyPlates(order, faults);
    CheckLabelsApart(renderer, order, faults);
    CheckLinesInPlates(renderer, faults);
    return faults;
}

}  // namespace tests
