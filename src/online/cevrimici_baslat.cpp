/*
 * Runs the back end's check once and hands its result to each caller, at once or when the check
 * ends. Replacing the services forgets the result and the waiters.
 */
#include "online/cevrimici_baslat.h"

#include "online/bekleyenler.h"
#include "platform/services/services.h"

namespace {

bool basladi = false;
std::optional<bool> sonuc;
Bekleyenler<bool> bekleyen;

void KontrolBitti(const services::Result<>& kontrol)
{
    // The result is stored before the waiters run, so one that calls Hazir again is answered at
    // once.
    sonuc = static_cast<bool>(kontrol);
    if (!kontrol)
        logWarning("[Cevrimici] baslatilamadi: {}", kontrol.failure().message);
    bekleyen.Bildir(static_cast<bool>(kontrol));
}

}  // namespace

void CevrimiciBaslat::Hazir(std::function<void(bool)> callback)
{
    if (sonuc.has_value())
        return callback(*sonuc);

    bekleyen.Ekle(std::move(callback));
    if (!std::exchange(basladi, true)) {
        // The answer, and who waits for it, belong to the back end that was asked.
        services::replaced.subscribe(+[] {
            basladi = false;
            sonuc.reset();
            bekleyen = {};
        });
        services::backend().check(KontrolBitti);
    }
}
