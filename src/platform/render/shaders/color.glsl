// Colour conversions, put in front of every shader.

float maxOf(vec3 c) { return max(c.r, max(c.g, c.b)); }

float luminance(vec3 c) { return dot(c, vec3(0.2126, 0.7152, 0.0722)); }

// A cubic fit of the sRGB curve, for colours in 0..1.
vec3 toLinear(vec3 c) { return c * (c * (c * 0.305306 + 0.682171) + 0.012523); }

// What exceeds 1 is an intensity: it scales the light and does not bend the hue.
vec3 brightToLinear(vec3 c)
{
    float intensity = max(maxOf(c), 1.0);
    return toLinear(max(c, 0.0) / intensity) * intensity;
}

vec3 toSrgb(vec3 c) { return min(c * 12.92, 1.055 * pow(max(c, 0.0031308), vec3(1.0 / 2.4)) - 0.055); }
