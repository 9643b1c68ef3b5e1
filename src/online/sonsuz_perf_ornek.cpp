/*
 * Gathers the frame times of an endless run and reports their average and 95th percentile at set
 * minutes. Loading the scene creates the sampler, `onUpdate` collects until the next mark is
 * reached, and `Gonder` sends the figures. The list is then emptied, so no report includes frames
 * from before the previous mark.
 */
#include "online/sonsuz_perf_ornek.h"

#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "online/analitik.h"
#include "platform/core/text.h"
#include "platform/host/device.h"
#include "platform/scene/scenes.h"
#include "shell/goruntu_ayarlari.h"
#include "shell/zaman_yonetici.h"

#include <numeric>

namespace {

constexpr std::array ESIK_DK{3, 6, 10, 15, 20};  ///< The run's minutes at which it reports.
constexpr int TAMPON = 4096;                     ///< A report covers only this many first frames.
constexpr int fewestFrames = 30;
constexpr float hitchSeconds = 0.5f;  ///< Such a frame is a load or a return from the background.
constexpr float slowMotion = 0.5f;
constexpr int longestName = 36;

}  // namespace

void SonsuzPerfOrnek::Kur()
{
    scenes::followLoads(SahneYuklendi);
}

void SonsuzPerfOrnek::SahneYuklendi(const std::string& sahne)
{
    if (sahne == "SonsuzMod" && !findFirst<SonsuzPerfOrnek>())
        Object::create("SonsuzPerfOrnek")->add<SonsuzPerfOrnek>();
}

void SonsuzPerfOrnek::onCreate()
{
    // The full size is reserved now, so that the list never reallocates in the middle of the
    // frames it measures.
    kareler.reserve(TAMPON);
}

void SonsuzPerfOrnek::onUpdate()
{
    const Ref<SonsuzMod> run = SonsuzMod::Instance;
    if (!run || run->Bitti || sonrakiEsik == countOf(ESIK_DK))
        return;
    // A mark that falls in a pause or in slow motion is handled at the next frame of normal speed.
    if (ZamanYonetici::Durgun() || clocks::scale() < slowMotion)
        return;

    const float frame = clocks::measuredDelta();
    if (frame > 0 && frame < hitchSeconds && countOf(kareler) < TAMPON)
        kareler.push_back(frame);

    if (run->Dakika() >= float(ESIK_DK[sonrakiEsik])) {
        Gonder();
        kareler.clear();
        // The mark is used up even if `Gonder` had too few frames to report.
        ++sonrakiEsik;
    }
}

void SonsuzPerfOrnek::Gonder()
{
    const int adet = countOf(kareler);
    if (adet < fewestFrames)
        return;
    // Sorting loses the order of the frames, which no longer matters because the caller clears the
    // list next.
    std::ranges::sort(kareler);
    // With 200 frames this is index 190; the result is below the count for any list that is not
    // empty.
    const float p95 = kareler[adet * 95 / 100];
    // The lower bound keeps the reported rate at 1000 frames a second or less.
    const float average =
        std::max(std::reduce(kareler.begin(), kareler.end()) / float(adet), 0.001f);

    const Ref<SonsuzSpawner> spawner = SonsuzOtoSilah::Spawner();
    const DeviceFacts& facts = device::facts();
    Analitik::Olay("perf_ornek", "dk", ESIK_DK[sonrakiEsik], "fps_ort", roundToInt(1 / average),
                   "p95_ms", roundToInt(p95 * 1000), "canli", spawner ? spawner->CanliSayisi() : 0,
                   "kalite", GoruntuAyarlari::Kalite(), "ram_mb", facts.memoryMb, "cihaz",
                   text::left(facts.model, longestName), "gpu",
                   text::left(facts.gpuName, longestName));
}
