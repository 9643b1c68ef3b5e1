/// An offset on a field of view that others may write at any time, such as a cutscene's zoom.
#pragma once

class FovOffset {
public:
    /// Call once a frame: leaves `wanted` degrees added to `fieldOfView`, or none while another
    /// writer is active. Returns false when it finds that one has just written.
    bool Apply(float& fieldOfView, float wanted);

private:
    bool IsContested() const;

    float sonYazilanFov = -1;  ///< The value as this left it; negative before the first call.
    float uygulananFov = 0;    ///< How much of that value is the offset.
    float yabanciSon = -9;     ///< When another writer was last noticed, in real time.
    float kirliD = 0;          ///< The offset that the other writer found in the value,
    float temizBaz = 0;        ///< and the value without it.
};
