/*
 * Sends events to the analytics service, or holds them until the online gate has answered. Olay
 * passes its arguments to Bildir, which logs at once when the gate is open and otherwise queues up
 * to 64 events. Baslat asks the gate, and its answer sends or drops the queue.
 */
#include "online/analitik.h"

#include "online/cevrimici_baslat.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace {

using Parametreler = std::vector<services::Analytics::Parameter>;

constexpr std::size_t KUYRUK_SINIRI = 64;

struct Bekleyen {
    std::string ad;
    Parametreler p;
};

bool hazir = false;
std::vector<Bekleyen> kuyruk;

// The arguments "bolum", 2, "kill", 31 give two parameters. A key that is null or no text is named
// by its place, such as p0.
Parametreler Esle(std::span<const Analitik::Deger> kv)
{
    Parametreler p;
    for (std::size_t i = 0; i < kv.size() / 2; ++i) {
        const auto* anahtar = std::get_if<std::string>(&kv[2 * i].deger);
        p.push_back(
            {anahtar && !kv[2 * i].yok ? *anahtar : fmt::format("p{}", i), kv[2 * i + 1].deger});
    }
    return p;
}

void Gonder(const std::string& ad, const Parametreler& p)
{
    try {
        services::analytics().log(ad, p);
    } catch (const std::exception& hata) {
        logWarning("[Analitik] {}: {}", ad, hata.what());
    }
}

/// What waits for the gate, and the gate's answer, go with the services that were asked.
void Unut()
{
    hazir = false;
    kuyruk.clear();
}

}  // namespace

void Analitik::Baslat()
{
    services::replaced.subscribe(Unut);
    CevrimiciBaslat::Hazir([](bool kullanilabilir) {
        hazir = kullanilabilir;
        if (hazir) {
            for (const Bekleyen& olay : kuyruk)
                Gonder(olay.ad, olay.p);
        }
        kuyruk.clear();
    });
}

void Analitik::Bildir(const std::string& ad, std::initializer_list<Deger> kv)
{
    try {
        if (hazir)
            Gonder(ad, Esle(kv));
        else if (kuyruk.size() < KUYRUK_SINIRI) {
            // An event can be queued before Baslat has subscribed, and it too must go when the
            // services are replaced.
            services::replaced.subscribe(Unut);
            kuyruk.push_back({ad, Esle(kv)});
        }
    } catch (const std::exception& hata) {
        logWarning("[Analitik] {}: {}", ad, hata.what());
    }
}
