/// Endless score, online: signs in to the games service and reports each run's kills to it.
///
/// The best score that could not be reported waits in the preferences for the next sign-in.
#pragma once

#include "platform/core/event.h"

#include <string>

class SonsuzSkorOnline {
public:
    /// Raised with every new `SonDurum`.
    static inline Event<const std::string&> DurumDegisti;

    /// Start-up hook, after the first scene.
    static void ErkenBaslat();
    /// Starts the silent sign-in, once per launch.
    static void Baslat();
    /// Reports a plausible run, or keeps it pending. `sure` is in seconds.
    static void SkorGonder(int kill, int seviye, float sure);
    static void BekleyeniGonder();

    /// Signed in.
    static bool OturumAcik();
    /// A sign-in has ended, well or badly.
    static bool GirisDenendi();
    /// "OK", or why the sign-in failed.
    static const std::string& SonDurum();
    /// The display name, cut to 14 characters; without one, "you" in the current language.
    static std::string OyuncuAdi();
};
