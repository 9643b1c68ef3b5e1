// Spreads a smaller level of the glow over the next larger one.
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uScatter;
out vec4 oColor;

vec3 tap(float x, float y) { return texture(uSource, vUv + vec2(x, y) * uTexel).rgb; }

void main()
{
    vec3 color = (tap(-0.6, -0.6) + tap(0.6, -0.6) + tap(-0.6, 0.6) + tap(0.6, 0.6)) * 0.25;
    oColor = vec4(color, 1.0) * uScatter;
}
