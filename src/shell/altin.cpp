#include "shell/altin.h"

#include "platform/scene/persistent.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"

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

int _deger = 0;
bool _okundu = false;
/// Changed since the last flush.
bool _kirli = false;
/// Real time of the last flush.
float _sonYazma = 0;
Ref<AltinBekcisi> _bekci;

/// What the old store held was saved as it went, so a new store's balance is read afresh.
void DepoDegisti()
{
    _okundu = _kirli = false;
}

void DepoyaBaglan()
{
    prefs::replaced.subscribe(DepoDegisti);
}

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
    if (!_okundu) {
        DepoyaBaglan();
        _deger = std::max(prefs::getInt(AltinAnahtari, 0), 0);
        _okundu = true;
    }
    return _deger;
}

void Altin::SetMiktar(int miktar)
{
    miktar = std::max(miktar, 0);
    if (_okundu && miktar == _deger)
        return;
    // Set before it was read, the balance is still the store's, and goes with it.
    DepoyaBaglan();
    _okundu = _kirli = true;
    _deger = miktar;
    prefs::setInt(AltinAnahtari, miktar);
    if (clocks::sinceLaunch() - _sonYazma >= YazmaAraligi)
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
    if (!std::exchange(_kirli, false))
        return;
    _sonYazma = clocks::sinceLaunch();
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
    if (!_bekci)
        _bekci = createPersistent<AltinBekcisi>("AltinKaydedici");
    scenes::unloaded.subscribe(SahneKapandi);
}
