/// The chain resource "Zincir/ZincirKaynak": its ring, hook and sounds.
#pragma once

void registerChainResource();
