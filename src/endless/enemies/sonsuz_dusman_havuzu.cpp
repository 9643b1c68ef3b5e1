/*
 * Takes dead enemies back in two steps: a request only marks and queues them, and a later drain
 * switches them off and files them under their template. The drain runs in the late update and
 * again before rendering. New enemies are then served from the longest-resting end of their
 * template's queue.
 */
#include "endless/enemies/sonsuz_dusman_havuzu.h"

#include "endless/enemies/havuzlu_dusman.h"
#include "platform/scene/frame.h"

Ref<SonsuzDusmanHavuzu> SonsuzDusmanHavuzu::Hazirla(const Component& sahip)
{
    if (!ins)
        ins = sahip.object()->getOrAdd<SonsuzDusmanHavuzu>();
    return ins;
}

void SonsuzDusmanHavuzu::onEnable()
{
    // For those that die after this pool's own late update.
    frame::beforeRender.subscribe(this, &SonsuzDusmanHavuzu::Bosalt);
}

void SonsuzDusmanHavuzu::onDisable()
{
    frame::beforeRender.unsubscribe(this);
    // Only the registered pool clears the reference, so disabling another one leaves it valid.
    if (ins == this)
        ins = nullptr;
}

bool SonsuzDusmanHavuzu::Iade(Ref<Object> go)
{
    if (!Acik || !ins || !go)
        return false;
    const Ref<HavuzluDusman> hd = go->get<HavuzluDusman>();
    if (!hd || !hd->havuzlanabilir || hd->havuz != ins)
        return false;
    // A second request for the same enemy still returns true but adds no second entry, which would
    // file it twice.
    if (!hd->iadeBekliyor && !hd->havuzda) {
        hd->iadeBekliyor = true;
        ins->bekleyen.push_back(hd);
    }
    return true;
}

void SonsuzDusmanHavuzu::Bosalt()
{
    // By index, since switching one enemy off runs callbacks that may kill another.
    for (int i = 0; i < countOf(bekleyen); ++i) {
        const Ref<HavuzluDusman> hd = bekleyen[i];
        if (!hd)
            continue;
        hd->iadeBekliyor = false;
        std::deque<Ref<HavuzluDusman>>& queue = kovalar[hd->sablon];
        // The 65th enemy of a template is destroyed instead of kept.
        if (countOf(queue) >= TUR_TAVAN) {
            destroy(hd->object());
            continue;
        }
        hd->Pasiflestir();
        hd->iadeZamani = clocks::now();
        hd->havuzda = true;
        queue.push_back(hd);
        ++Iadeler;
    }
    bekleyen.clear();
}

Ref<HavuzluDusman> SonsuzDusmanHavuzu::Ver(Ref<Object> sablon)
{
    if (!Acik || !sablon)
        return {};
    std::deque<Ref<HavuzluDusman>>& queue = kovalar[sablon];
    while (!queue.empty() && !queue.front())
        queue.pop_front();
    // Returns are appended in order of time, so if the front one has not rested long enough, none
    // behind it has.
    if (queue.empty() || clocks::now() - queue.front()->iadeZamani < KARANTINA_SN)
        return {};

    const Ref<HavuzluDusman> hd = queue.front();
    queue.pop_front();
    hd->havuzda = false;
    ++Tekrar;
    return hd;
}

int SonsuzDusmanHavuzu::HavuzdakiSayi() const
{
    int count = 0;
    for (const auto& [sablon, queue] : kovalar)
        count += countOf(queue);
    return count;
}
