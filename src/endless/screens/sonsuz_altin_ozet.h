/// Gold summary: the mark that a finished run's gold is still to be shown. Only the end-of-run
/// summary shows that gold, so the mark opens no screen of its own.
#pragma once

namespace SonsuzAltinOzet {

inline bool bekliyor = false;

inline void Ertele()
{
    bekliyor = true;
}

inline void BayrakSifirla()
{
    bekliyor = false;
}

inline void GosterErtelenmis()
{
    BayrakSifirla();
}

}  // namespace SonsuzAltinOzet
