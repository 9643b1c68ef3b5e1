/// What a breakable pillar of the temple offers the samurai's heavy blows.
#pragma once

class ISutunDarbesi {
public:
    virtual ~ISutunDarbesi() = default;
    /// One impact.
    virtual void Darbe() = 0;
};
