/// How acid looks where it lies: the surface of a pool, "Asit/Yuzey" (its material and its mesh, a
/// shallow dome 0.46 across a unit disc), and the bubbles that burst on it, "Asit/Kabarcik".
#pragma once

void registerAcidLook();
