// Halves a picture with a soft filter. The first step keeps only what is bright.
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uThreshold;
out vec4 oColor;

vec3 tap(float x, float y) { return texture(uSource, vUv + vec2(x, y) * uTexel).rgb; }

void main()
{
#ifdef BRIGHT_PASS
    const float LIMIT = 12.0;  // Keeps one hot pixel from flooding the picture.
    vec3 color = clamp(tap(0.0, 0.0), 0.0, LIMIT);
    float peak = maxOf(color);
    float knee = uThreshold * 0.5 + 1e-4;
    float soft = clamp(peak - uThreshold + knee, 0.0, 2.0 * knee);
    color *= max(soft * soft / (4.0 * knee), peak - uThreshold) / max(peak, 1e-4);
#else
    vec3 color = (tap(-1.0, -1.0) + tap(1.0, -1.0) + tap(-1.0, 1.0) + tap(1.0, 1.0)) * 0.25;
#endif
    oColor = vec4(color, 1.0);
}
