/*
 * Dims and switches lamps in a cycle that spans each frame. onUpdate first gives the lights their
 * own intensity back and, at intervals, lets Sec rank the lamps and mark the wanted ones.
 * onLateUpdate then moves the gains towards that choice and writes the dimmed intensities. Soldur
 * relies on the order in which Sec leaves the list, nearest first.
 */
#include "feedback/lights/isik_lod.h"

#include "feedback/effects/isik_soluk.h"
#include "feedback/effects/patlama_havuzu.h"
#include "platform/core/text.h"
#include "platform/render/light.h"

#include <ranges>

namespace {

/// A chosen lamp seems this much nearer, so that it stays until another is clearly better.
constexpr float hysteresis = 0.8f;

}  // namespace

void IsikLOD::onStart()
{
    // Comes before the filter, because Yonetilir needs the player to leave out the lights he
    // carries.
    oyuncu = findByTag("Player");
    // Inactive lights are taken in too, since the list is not extended later.
    for (const Ref<Light>& light : findAll<Light>(Search::IncludeInactive)) {
        if (Yonetilir(*light))
            isiklar.push_back({.light = light, .gain = light->isEnabled() ? 1.0f : 0.0f});
    }
    if (oyuncu)
        Sec();
}

void IsikLOD::onUpdate()
{
    std::ranges::for_each(isiklar, &Lamp::restore);
    if (oyuncu && clocks::scale() > 0 && clocks::now() >= sonrakiTarama)
        Sec();
}

void IsikLOD::onLateUpdate()
{
    if (!oyuncu)
        return;
    // A frame of 0.022 s with a fade of 0.22 s gives a step of 0.1, so a whole fade takes ten such
    // frames.
    Soldur(clocks::delta() / std::max(gecisSuresi, 0.01f));
    std::ranges::for_each(isiklar, &Lamp::apply);
}

void IsikLOD::onDisable()
{
    std::ranges::for_each(isiklar, &Lamp::restore);
}

bool IsikLOD::Yonetilir(const Light& light) const
{
    const Ref<Object> holder = light.object();
    const auto inName = [&](const std::string& word) {
        return text::containsIgnoreCase(holder->name, word);
    };
    const bool isEffect = light.get<IsikSoluk>() || light.getInParents<PatlamaHavuzu>();
    const bool isCarried = oyuncu && holder->isWithin(oyuncu);
    return light.type == LightType::Point && !isEffect && !isCarried &&
           holder->name.starts_with(isikAdiOneki) && std::ranges::none_of(korunanlar, inName);
}

void IsikLOD::Sec()
{
    sonrakiTarama = clocks::now() + std::max(tarama, 0.02f);
    const float reach = square(std::max(maksMesafe, 0.0f));
    for (Lamp& lamp : isiklar) {
        const float away = lamp.isAvailable()
                               ? weightedDistanceSquared(lamp.light->position(), oyuncu->position())
                               : infinity;
        // Range is tested before the discount, so being chosen doesn't extend a lamp's reach. The
        // discount applies to the square: a chosen lamp at 10 scores 80, and a rival must come
        // nearer than about 8.9 to beat it.
        lamp.score = away > reach ? infinity : away * (lamp.wanted ? hysteresis : 1);
    }
    // The id settles ties, so equal scores don't swap places from one selection to the next.
    std::ranges::sort(isiklar, {},
                      [](const Lamp& lamp) { return std::pair(lamp.score, lamp.light.id()); });
    for (int i = 0; i < countOf(isiklar); ++i)
        isiklar[i].wanted = i < Butce() && isiklar[i].score < infinity;
}

void IsikLOD::Soldur(float step)
{
    for (Lamp& lamp : isiklar) {
        if (!lamp.wanted)
            lamp.gain = moveTowards(lamp.gain, 0, step);
    }

    // The budget holds even in the first frame, when every lamp may be on.
    auto lit = std::ranges::count_if(isiklar, &Lamp::isLit);
    // Goes from the farthest inwards: with 14 lit and a budget of 10, the last four lit go dark at
    // once, without a fade.
    for (Lamp& lamp : std::views::reverse(isiklar)) {
        if (lit > Butce() && lamp.isLit()) {
            lamp.gain = 0;
            --lit;
        }
    }

    // A dark lamp waits until another has faded out of its place.
    for (Lamp& lamp : isiklar) {
        // Only a dark lamp needs a free place; one already lit may go on brightening when the
        // budget is full.
        const bool wasDark = lamp.gain <= 0;
        if (!lamp.wanted || !lamp.isAvailable() || (wasDark && lit >= Butce()))
            continue;
        lamp.gain = moveTowards(lamp.gain, 1, step);
        if (wasDark && lamp.gain > 0)
            ++lit;
    }
}

bool IsikLOD::Lamp::isAvailable() const
{
    return light && light->object()->isActive();
}

void IsikLOD::Lamp::apply()
{
    if (!light)
        return;
    // Read after the updates, so it includes whatever animation was written in this frame.
    raw = light->intensity;
    light->intensity = applied = raw * gain;
    written = true;
    light->setEnabled(isLit());
}

// Clearing `written` makes a second call harmless, as when onDisable follows onUpdate.
void IsikLOD::Lamp::restore()
{
    // An intensity that someone else has written since then stands.
    if (std::exchange(written, false) && light && approximately(light->intensity, applied))
        light->intensity = raw;
}
