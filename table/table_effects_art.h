#pragma once

namespace table {

// Hands the renderer the pictures of the table effects and backgrounds, painted on demand:
// "effect/spark", "effect/star", "effect/coin", "effect/hint_glow" and
// "table/<id>/landscape" or "table/<id>/portrait" for each table skin. Safe to call often.
class TableEffectsArt {
public:
    static void Register();
};

}  // namespace table
