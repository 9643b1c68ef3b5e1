/*
 * Carries scores and nicknames from the preferences to the world leaderboard and reads the list
 * back. Work starts with Hazirla, which passes the online gate, signs in, tells its waiters and
 * then sends what is pending. SkorYaz and AdGonder do the uploads, and a pending mark is removed
 * only when Onayla or AdiOnayla sees that the database has the value. The flags hazirlaniyor and
 * yaziliyor let one sign-in and one score upload run at a time, while later callers join the
 * waiters. All this state is dropped when the services are replaced.
 */
#include "online/dunya_skor.h"

#include "online/bekleyenler.h"
#include "online/cevrimici_baslat.h"
#include "online/makul_kosu.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"

using services::Result;
using services::ScoreEntry;

namespace {

using AdCevabi = std::function<void(const DunyaSkor::Hata&)>;

constexpr const char* K_AD = "ZIVO_TakmaAd";
constexpr const char* K_AD_SECILDI = "ZIVO_TakmaAdSecildi";
constexpr const char* K_AD_BEKLIYOR = "ZIVO_TakmaAdBekliyor";
constexpr const char* K_EN_IYI = "ZIVO_DunyaEnIyi";
constexpr const char* K_BEKLEYEN = "ZIVO_DunyaBekleyen";
constexpr const char* K_BEKLEYEN_KAT = "ZIVO_DunyaBekleyenKat";
constexpr const char* K_YEREL_TASINDI = "ZIVO_DunyaYerelTasindi";

constexpr int LISTE_BOYU = 50;
constexpr int SAYIM_SINIRI = 999;

std::string uid;
bool hazirlaniyor = false;
bool yaziliyor = false;
Bekleyenler<bool> bekleyenCb;
Bekleyenler<> yazimBekleyen;

void BekleyenleriGonder();

services::Scores& Db()
{
    return services::backend().scores();
}

void Uyar(std::string_view konu, const services::Failure& hata)
{
    logWarning("[DunyaSkor] {}: {}", konu, DunyaSkor::HataMetni(hata));
}

bool GecerliSkor(int kill)
{
    return kill >= 1 && kill <= ScoreEntry::maxScore;
}

int GecerliKat(int kat)
{
    return std::clamp(kat, 1, ScoreEntry::maxTier);
}

int Bekleyen()
{
    return prefs::getInt(K_BEKLEYEN);
}

/// Makes a score the pending one, unless one as high already waits.
void Beklet(int kill, int kat)
{
    if (kill <= Bekleyen())
        return;
    // The tier is stored together with its score, so the two describe the same run.
    prefs::setInt(K_BEKLEYEN, kill);
    prefs::setInt(K_BEKLEYEN_KAT, GecerliKat(kat));
    prefs::save();
}

/// Notes that the database holds `skor`. A higher score, submitted meanwhile, stays pending.
void Onayla(int skor)
{
    prefs::setInt(K_EN_IYI, std::max(skor, DunyaSkor::EnIyi()));
    // If 40 was uploaded while a run of 55 came in, 55 is above the confirmed score and stays
    // pending.
    if (Bekleyen() <= skor)
        prefs::remove(K_BEKLEYEN);
}

/// Notes that the database holds the name `ad`. Returns whether the player has since changed it.
bool AdiOnayla(const std::string& ad)
{
    // The name may have changed during the upload, so the name that was sent is compared with the
    // present one.
    const bool eskidi = ad != DunyaSkor::Ad();
    if (eskidi)
        prefs::setBool(K_AD_BEKLIYOR, true);
    else
        prefs::remove(K_AD_BEKLIYOR);
    return eskidi;
}

void Bitir(bool ok)
{
    // The flag falls before the waiters hear, so that after a failure one of them can call Hazirla
    // and start a new attempt.
    hazirlaniyor = false;
    bekleyenCb.Bildir(ok);
    if (ok)
        BekleyenleriGonder();
}

void GirisBitti(const Result<std::string>& kullanici)
{
    if (kullanici)
        uid = *kullanici;
    else
        Uyar("anonim giris", kullanici.failure());
    Bitir(static_cast<bool>(kullanici));
}

void GirisYap(bool kullanilabilir)
{
    if (!kullanilabilir)
        return Bitir(false);
    // An exception must not leave the waiters hanging: it is logged, and Bitir then reports
    // failure because uid is still empty.
    try {
        services::Accounts& hesaplar = services::backend().accounts();
        const std::optional<std::string> kullanici = hesaplar.currentUser();
        if (!kullanici)
            return hesaplar.signInAnonymously(GirisBitti);
        uid = *kullanici;
    } catch (const std::exception& hata) {
        logWarning("[DunyaSkor] {}", hata.what());
    }
    Bitir(!uid.empty());
}

/// Passes the gate and signs in, tells `cb` how that went, and then sends what is pending.
void Hazirla(std::function<void(bool)> cb = {})
{
    if (!uid.empty()) {
        if (cb)
            cb(true);
        return BekleyenleriGonder();
    }

    // The waiter is added before the gate is asked, because a gate that already knows its answer
    // calls GirisYap at once.
    bekleyenCb.Ekle(std::move(cb));
    if (!std::exchange(hazirlaniyor, true)) {
        // The account and the calls under way belong to the back end that they were made with.
        services::replaced.subscribe(+[] {
            uid.clear();
            hazirlaniyor = false;
            yaziliyor = false;
            bekleyenCb = {};
            yazimBekleyen = {};
        });
        CevrimiciBaslat::Hazir(GirisYap);
    }
}

void YazimBitti()
{
    yazimBekleyen.Bildir();
}

void Yazildi(const ScoreEntry& kayit)
{
    Onayla(kayit.score);
    const bool adEskidi = AdiOnayla(kayit.name);
    prefs::save();
    // Before the waiters, so that the list which they ask for has the new name.
    if (adEskidi)
        BekleyenleriGonder();
    // The call above may have begun another score upload, which sets the flag again. The waiters
    // then hear at the end of that one.
    if (!yaziliyor)
        YazimBitti();
}

/// After a failed write the database may still hold a score as good: only the reply was lost, or
/// the write was refused as too low.
void GeriOku(const ScoreEntry& yazilan)
{
    Db().read(uid, [yazilan](const Result<ScoreEntry>& okunan) {
        if (okunan && okunan->score >= yazilan.score) {
            Onayla(okunan->score);
            // The entry that was found may carry an older name, which then has to be sent on its
            // own.
            if (okunan->name != DunyaSkor::Ad())
                prefs::setBool(K_AD_BEKLIYOR, true);
            prefs::save();
        }
        // The waiters go on even when the read failed; the score then simply stays pending for the
        // next try.
        YazimBitti();
    });
}

void SkorYaz(std::function<void()> bitti = {})
{
    yazimBekleyen.Ekle(std::move(bitti));
    // The upload under way will call this waiter too, so a second one is not needed.
    if (yaziliyor)
        return;
    if (Bekleyen() <= 0)
        return YazimBitti();

    // The larger of the two scores is sent, so an upload never carries less than the confirmed
    // best: with 30 pending and 40 confirmed, it sends 40. The copy in the callback keeps what was
    // sent, whatever the preferences hold by then.
    const ScoreEntry kayit{.user = uid,
                           .name = DunyaSkor::Ad(),
                           .score = std::max(Bekleyen(), DunyaSkor::EnIyi()),
                           .tier = GecerliKat(prefs::getInt(K_BEKLEYEN_KAT, 1))};
    yaziliyor = true;
    Db().write(kayit, [kayit](const Result<>& sonuc) {
        // This comes before Yazildi, which may start the next upload and would otherwise be turned
        // away by the flag.
        yaziliyor = false;
        if (sonuc)
            return Yazildi(kayit);
        Uyar("skor yazilamadi", sonuc.failure());
        GeriOku(kayit);
    });
}

void AdGonder(AdCevabi cb = [](const DunyaSkor::Hata&) {})
{
    // Without a confirmed score there is no known entry to rename. The name is not lost, as
    // SkorYaz sends the current one with each score.
    if (uid.empty() || DunyaSkor::EnIyi() <= 0) {
        prefs::remove(K_AD_BEKLIYOR);
        return cb(std::nullopt);
    }

    const std::string ad = DunyaSkor::Ad();
    Db().rename(uid, ad, [ad, cb = std::move(cb)](const Result<>& sonuc) {
        if (!sonuc) {
            Uyar("ad yazilamadi", sonuc.failure());
            return cb(DunyaSkor::BAGLANTI_YOK);
        }
        AdiOnayla(ad);
        prefs::save();
        cb(std::nullopt);
    });
}

void BekleyenleriGonder()
{
    if (uid.empty())
        return;
    // The score goes first because its upload carries the name as well, which makes a separate
    // rename unnecessary.
    if (Bekleyen() > 0)
        SkorYaz();
    else if (prefs::getBool(K_AD_BEKLIYOR))
        AdGonder();
}

std::vector<DunyaSkor::Kayit> Kayitlar(const std::vector<ScoreEntry>& girdiler)
{
    std::vector<DunyaSkor::Kayit> kayitlar;
    for (const ScoreEntry& girdi : girdiler) {
        kayitlar.push_back(
            {.uid = girdi.user,
             .ad = text::left(text::withoutControls(girdi.name), ScoreEntry::maxNameLength),
             .skor = girdi.score,
             .kat = std::max(girdi.tier, 1)});
    }
    // The stable sort leaves entries of equal score in the order in which the database gave them.
    std::ranges::stable_sort(kayitlar, std::greater(), &DunyaSkor::Kayit::skor);
    return kayitlar;
}

void SiraylaBildir(const std::vector<DunyaSkor::Kayit>& kayitlar, const DunyaSkor::ListeCevabi& cb)
{
    // A player in the list has the rank of that row: the first row, at distance 0, is rank 1.
    const auto benim = std::ranges::find(kayitlar, uid, &DunyaSkor::Kayit::uid);
    if (!uid.empty() && benim != kayitlar.end())
        return cb(kayitlar, static_cast<int>(benim - kayitlar.begin()) + 1, std::nullopt);
    if (uid.empty() || DunyaSkor::EnIyi() == 0)
        return cb(kayitlar, DunyaSkor::SIRA_YOK, std::nullopt);

    // Only better scores count, so the count starts one above the player's own. With a best of 40
    // it counts from 41, and 7 such entries give rank 8. The limit of 999 makes 1000 the last rank
    // that can come out.
    const int benimUstum = std::min(DunyaSkor::EnIyi(), ScoreEntry::maxScore) + 1;
    Db().countFrom(benimUstum, SAYIM_SINIRI, [kayitlar, cb](const Result<int>& ondekiler) {
        cb(kayitlar, ondekiler ? *ondekiler + 1 : DunyaSkor::SIRA_BILINMIYOR, std::nullopt);
    });
}

}  // namespace

std::string DunyaSkor::Ad()
{
    // The invented name is saved at once, so that later calls and uploads all use the same one.
    if (prefs::getString(K_AD).empty()) {
        prefs::setString(K_AD, fmt::format("Oyuncu{}", rng().rangeInt(1000, 10'000)));
        prefs::save();
    }
    return prefs::getString(K_AD);
}

bool DunyaSkor::AdSecildi()
{
    return prefs::getInt(K_AD_SECILDI) == 1;
}

int DunyaSkor::EnIyi()
{
    return prefs::getInt(K_EN_IYI);
}

const std::string& DunyaSkor::Uid()
{
    return uid;
}

void DunyaSkor::YereliTasi(int enIyiKill)
{
    if (prefs::getBool(K_YEREL_TASINDI))
        return;
    // The mark is set even when the score is out of range, so the local table is considered only
    // once.
    prefs::setBool(K_YEREL_TASINDI, true);
    if (GecerliSkor(enIyiKill))
        Beklet(enIyiKill, 1);
    prefs::save();
}

void DunyaSkor::Baslat()
{
    // With nothing pending, the launch makes no sign-in for this.
    if (Bekleyen() > 0 || prefs::getBool(K_AD_BEKLIYOR))
        Hazirla();
}

void DunyaSkor::Gonder(int kill, int seviye, float sure, int kat)
{
    if (!GecerliSkor(kill) || !MakulKosu(kill, seviye, sure))
        return;
    // A run that does not beat the confirmed best is dropped, unless a score is waiting. With 55
    // pending, a run of 30 does not replace it but still gives it another try through Hazirla.
    if (EnIyi() >= kill && Bekleyen() <= 0)
        return;
    Beklet(kill, kat);
    Hazirla();
}

void DunyaSkor::AdDegistir(std::string_view yeni, std::function<void(const Hata&)> cb)
{
    std::string temiz;
    if (const Hata hata = AdKontrol(yeni, temiz))
        return cb(hata);

    // The name is stored and marked before the network is involved, so a failed connection does
    // not lose it.
    prefs::setString(K_AD, temiz);
    prefs::setBool(K_AD_SECILDI, true);
    const bool kaydimVar = EnIyi() > 0;
    if (kaydimVar)
        prefs::setBool(K_AD_BEKLIYOR, true);
    prefs::save();
    if (!kaydimVar)
        return cb(std::nullopt);

    Hazirla([cb = std::move(cb)](bool ok) {
        if (ok)
            AdGonder(cb);
        else
            cb(BAGLANTI_YOK);
    });
}

void DunyaSkor::Getir(ListeCevabi cb)
{
    Hazirla([cb = std::move(cb)](bool ok) {
        // The query waits for the upload so that the list and the rank include the new score.
        // After a failed upload, or without a sign-in, the list is asked for all the same.
        if (ok && Bekleyen() > 0)
            SkorYaz([cb] { Sorgula(cb); });
        else
            Sorgula(cb);
    });
}

void DunyaSkor::Sorgula(ListeCevabi cb)
{
    Db().top(LISTE_BOYU, [cb = std::move(cb)](const Result<std::vector<ScoreEntry>>& liste) {
        if (liste)
            return SiraylaBildir(Kayitlar(*liste), cb);
        Uyar("liste", liste.failure());
        cb({}, SIRA_BILINMIYOR, BAGLANTI_YOK);
    });
}

std::string DunyaSkor::HataMetni(const services::Failure& e)
{
    return e.message.empty() ? "iptal" : e.message;
}
