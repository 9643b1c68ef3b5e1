/// Special effect: what a weapon's hit does besides damage.
#pragma once

enum class OzelEfekt {
    Yok,        ///< None.
    ArcZincir,  ///< Chain lightning.
    Delici,     ///< Pierces.
    Yakma,      ///< Burns.
    CanCalma,   ///< Steals life.
    Buz,        ///< Freezes.
    Civileme,   ///< Pins with a nail.
};
