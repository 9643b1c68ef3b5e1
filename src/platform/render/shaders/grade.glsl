// Turns the light of the scene into the colours of the screen.
in vec2 vUv;
uniform sampler2D uSource;
uniform sampler2D uBloom;
uniform float uBloomIntensity;
uniform vec3 uFilter;  // The colour filter times the exposure.
uniform float uContrast;
uniform float uSaturation;
uniform float uGamma;
uniform vec3 uShadowTone;
uniform vec3 uHighlightTone;
uniform float uToneBalance;
uniform vec4 uVignette;
out vec4 oColor;

// Leaves the authored range alone, rolls the rest off, and lets very hot colours run to white.
// A glow a few times brighter than white keeps its hue: only heat well beyond that burns it out.
vec3 toneMap(vec3 color)
{
    const float SHOULDER = 0.6;
    const float ROOM = 1.0 - SHOULDER;
    float peak = max(maxOf(color), 1e-5);
    float excess = max(peak - SHOULDER, 0.0);
    float mapped = min(peak, SHOULDER) + ROOM * excess / (excess + ROOM);
    float heat = peak - mapped;
    vec3 keptHue = color * (mapped / peak);
    vec3 over = max(color - SHOULDER, 0.0);
    vec3 burnt = min(color, SHOULDER) + ROOM * over / (over + ROOM);
    vec3 toned = mix(keptHue, burnt, 0.45 * heat * heat / (heat * heat + 64.0));
    return mix(toned, vec3(mapped), heat / (heat + 45.0));
}

// Tones are neutral at 0.5, and leave black and white as they are.
vec3 splitTone(vec3 color)
{
    float light = clamp(luminance(color) + uToneBalance, 0.0, 1.0);
    vec3 tone = mix(uShadowTone, uHighlightTone, light);
    return color + (tone * 2.0 - 1.0) * color * (1.0 - color);
}

// An ordered dither of one step, which hides the bands of dark gradients.
float dither()
{
    return (fract(dot(floor(gl_FragCoord.xy), vec2(0.75, 0.5)) + 0.125) - 0.5) / 255.0;
}

void main()
{
    vec3 color = max(texelFetch(uSource, ivec2(gl_FragCoord.xy), 0).rgb, 0.0);
#ifdef BLOOM
    color += texture(uBloom, vUv).rgb * uBloomIntensity;
#endif
#ifdef GRADED
    const float MID_GREY = 0.18;
    color = MID_GREY * pow(color * uFilter / MID_GREY + 1e-6, vec3(uContrast));
    color = max(mix(vec3(luminance(color)), color, uSaturation), 0.0);
    color = splitTone(toSrgb(pow(toneMap(color) + 1e-7, vec3(uGamma))));
    vec2 fromCentre = vUv * 2.0 - 1.0;
    color = mix(color, uVignette.rgb, min(dot(fromCentre, fromCentre) * uVignette.a, 1.0)) + dither();
#else
    color = toSrgb(color);
#endif
    oColor = vec4(color, 1.0);
}
