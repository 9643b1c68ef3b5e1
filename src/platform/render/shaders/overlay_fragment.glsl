// The interface blends in sRGB, as its colours were chosen.
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uSource;
out vec4 oColor;

void main()
{
    vec4 color = texture(uSource, vUv) * vColor;
    oColor = vec4(color.rgb * color.a, color.a);
}
