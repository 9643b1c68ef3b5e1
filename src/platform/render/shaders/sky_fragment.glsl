// Hands a sky shader the direction of each pixel that nothing covers.
in vec2 vUv;
uniform mat3 uScreenToDirection;
out vec4 oColor;

void main()
{
    const float PI = 3.14159265;
    vec3 direction = normalize(uScreenToDirection * vec3(vUv * 2.0 - 1.0, 1.0));
    vec2 uv = vec2(atan(direction.x, direction.z) / (2.0 * PI), asin(direction.y) / PI) + 0.5;
    Surface s = Surface(vec3(0.0), 1.0, vec3(0.0), -direction, 0.0, 0.0, uv, direction, direction,
                        -direction, -direction, uEye.w);
    surface(s);
    oColor = vec4(s.albedo + s.emission, 1.0);
}
