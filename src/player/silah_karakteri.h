/// Weapon character: how a gun kicks, flashes and is raised. See `WeaponRecoil::KarakterSec`.
#pragma once

enum class SilahKarakteri {
    Tabanca,   ///< Pistol.
    Otomatik,  ///< Automatic.
    Pompali,   ///< Shotgun.
    Enerji,    ///< Energy.
    Agir,      ///< Heavy.
};
