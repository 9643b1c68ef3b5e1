/// Balloon placement for the controls guide: where a balloon may stand so as to cover none of the
/// controls, and where the line from it to its ring, its leader, crosses none of them either. All
/// places are measured from the middle of the screen.
#pragma once

#include "platform/core/geometry.h"

#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rehber {

/// Whether the segment from `a` to `b` crosses `alan`: the part of it inside each of the two slabs
/// of the box, clipped in turn, leaves some of the segment.
bool Kesisir(Vec2 a, Vec2 b, const Rect& alan);

/// A balloon's leader: from the middle of its side that faces the ring to the ring's edge. With a
/// `kayma`, it starts as far as that up or down the side, towards the ring's height.
std::pair<Vec2, Vec2> Lider(Vec2 balon, float yanUzaklik, Vec2 merkez, Vec2 yaricap,
                            float kayma = 0);

/// One balloon's search for a free place.
struct Kacis {
    const std::vector<Rect>& engeller;
    Vec2 yari;    ///< Half the balloon, with the gap that it keeps.
    Vec2 enUzak;  ///< The farthest that its middle may go from the screen's, across and up,
    float taban;  ///< and down.
    float yon;    ///< Away from its ring, along x.
    Vec2 ilk;
    /// What its leader must not cross, with the leader's width round each: none when any place
    /// for the balloon will do.
    const std::vector<Rect>* lidereEngel = nullptr;
    float yanUzaklik = 0;
    float kayma = 0;  ///< How far its leader may start from the middle of the balloon's side.
    Vec2 merkez{0};   ///< Of its ring,
    Vec2 yaricap{0};  ///< and the ring's half size.
    /// The leaders of the balloons placed before it, which keep the same gap from it as balloons.
    std::span<const std::pair<Vec2, Vec2>> liderler{};
    std::optional<Vec2> enIyi;
    float enAz = infinity;

    /// From `yer`, finds the free place nearest to it, as `Ara` below does from its start; forgets
    /// what an earlier search saw, for what the leader must clear may have changed since.
    void Ara(Vec2 yer);

    /// The stretch, as a box across the balloon's rows, of the first of `liderler` that runs
    /// within a balloon's gap at `yer`.
    std::optional<Rect> LiderUstunde(Vec2 yer) const;

    /// What the leader from a balloon at `yer` would cross first.
    const Rect* LiderEngeli(Vec2 yer) const;

    /// From `yer`, moves past what is in the way there: sideways, or over or under it, keeping to
    /// the one way up or down that it first took. Every move goes on, so the search ends. Keeps
    /// the free place nearest to the first.
    void Ara(Vec2 yer, int derinlik, float dikey);

    /// How many places the search has weighed.
    size_t tartilan = 0;

    /// A place that the search has left, with the way up or down that it kept there.
    struct Durum {
        Vec2 yer;
        float dikey;
        bool operator==(const Durum&) const = default;
    };
    struct DurumOzeti {
        size_t operator()(const Durum& durum) const;
    };
    /// The fewest moves in which the search reached each place that it has finished with. Many
    /// ways lead to one place, and from there the same moves follow: a place reached again in as
    /// many moves or more, keeping to a way that it kept before or to either, finds nothing nearer
    /// than what the first visit found, and is passed by.
    std::unordered_map<Durum, int, DurumOzeti> bitenler;

    bool Bitti(Vec2 yer, int derinlik, float dikey) const;
};

/// Where a search for an order stopped: how many marks of the order stood before their leaders
/// crossed as often as the search allows, and how often the leaders of those placed cross.
struct Durak {
    size_t duran;
    int kesisme;
};

/// Of the orders of `sira`, as `next_permutation` gives them, the first whose leaders cross fewer
/// than `sinir` times, and from there on each that crosses fewer times than the last found, until
/// one runs clear; trying at most `enCok` of them. None where none does. `yerlestir` places the
/// marks in the order given until their leaders cross as often as it is told, or all of them, or
/// returns nothing where the search is to give up.
///
/// A mark never moves once placed, so where the first marks of an order already cross as often
/// as that, so does every order that begins with them: the search passes all of those by at once.
/// Told to allow no crossing, where no order runs clear, that leaves a third to an eighth of the
/// placements that trying each order takes.
std::optional<std::vector<size_t>>
EnAzKesisenSira(std::vector<size_t> sira, size_t enCok, int sinir,
                const std::function<std::optional<Durak>(std::span<const size_t>, int)>& yerlestir);

}  // namespace rehber
