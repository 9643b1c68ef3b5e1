#include "shell/altin.h"

#include "platform/scene/persistent.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"

#include <optional>

namespace {

constexpr std::string_view AltinAnahtari = "ZIVO_Altin";
constexpr float YazmaAraligi = 5;

/// Gold's watchman: flushes the wallet whenever the application may be about to end.
class AltinBekcisi : public Component {
    void onApplicationPause(bool paused) override
    {
        if (paused)
            Altin::Yaz();
    }

    void onApplicationFocus(bool focused) override
    {
        if (!focused)
            Altin::Yaz();
    }

    void onApplicationQuit() override { Altin::Yaz(); }
};

std::optional<int> bakiye;
bool kirli = false;
float sonYazma = 0;
Ref<AltinBekcisi> bekci;

std::string SilahAnahtari(std::string_view silahAdi)
{
    return "ZIVO_Silah_" + std::string(silahAdi);
}

void SahneKapandi(const std::string& /*sahne*/)
{
    Altin::Yaz();
}

}  // namespace

int Altin::Miktar()
{
    if (!bakiye) {
        // What the old store held was saved as it went.
        prefs::replaced.subscribe(+[] {
            bakiye.reset();
            kirli = false;
        });
        bakiye = std::max(prefs::getInt(AltinAnahtari, 0), 0);
    }
    return *bakiye;
}

void Altin::SetMiktar(int miktar)
{
    miktar = std::max(miktar, 0);
    // Read first, so that the balance is forgotten with its store whichever way it was set.
    if (Miktar() == miktar)
        return;
    bakiye = miktar;
    kirli = true;
    prefs::setInt(AltinAnahtari, miktar);
    if (clocks::sinceLaunch() - sonYazma >= YazmaAraligi)
        Yaz();
    Degisti.raise(miktar);
}

void Altin::Ekle(int m)
{
    const int sigan = std::numeric_limits<int>::max() - Miktar();
    SetMiktar(Miktar() + std::min(m, sigan));
}

bool Altin::Harca(int m)
{
    if (Miktar() < m)
        return false;
    Ekle(-m);
    Yaz();
    return true;
}

void Altin::Yaz()
{
    if (!std::exchange(kirli, false))
        return;
    sonYazma = clocks::sinceLaunch();
    prefs::save();
}

bool Altin::SilahSatinAlindi(std::string_view silahAdi)
{
    return prefs::getInt(SilahAnahtari(silahAdi), 0) == 1;
}

void Altin::SilahSatinAl(std::string_view silahAdi)
{
    prefs::setInt(SilahAnahtari(silahAdi), 1);
    prefs::save();
}

void Altin::Kur()
{
    if (!bekci)
        bekci = createPersistent<AltinBekcisi>("AltinKaydedici");
    scenes::unloaded.subscribe(SahneKapandi);
}
