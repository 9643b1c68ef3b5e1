// Places one vertex of one instance. The locations are those of detail/assets.cpp.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aUvGlow;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in mat3x4 iRows;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iEmission;  // w: index of the instance's first bone

uniform mat4 uViewProjection;
uniform vec4 _BaseMap_ST;

out vec3 vPosition;
out vec3 vNormal;
out vec3 vUvGlow;
out vec4 vColor;
flat out vec3 vEmission;
#ifdef CUSTOM
out vec3 vLocalPosition;
out vec3 vLocalNormal;
#endif

#ifdef SKINNED
uniform highp sampler2D uBones;

mat3x4 bone(float index)
{
    int i = int(iEmission.w + index);
    ivec2 at = ivec2(i % BONES_PER_ROW * 3, i / BONES_PER_ROW);
    return mat3x4(texelFetch(uBones, at, 0), texelFetch(uBones, at + ivec2(1, 0), 0),
                  texelFetch(uBones, at + ivec2(2, 0), 0));
}

mat3x4 placement()
{
    return bone(aBones.x) * aWeights.x + bone(aBones.y) * aWeights.y +
           bone(aBones.z) * aWeights.z + bone(aBones.w) * aWeights.w;
}
#else
mat3x4 placement() { return iRows; }
#endif

// The cofactor matrix keeps normals upright under uneven scale, and needs no inverse.
vec3 placeNormal(mat3x4 rows)
{
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 normal = aNormal * mat3(cross(y, z), cross(z, x), cross(x, y));
    normal *= dot(x, cross(y, z)) < 0.0 ? -1.0 : 1.0;
    float size = dot(normal, normal);
    return size > 1e-30 ? normal * inversesqrt(size) : vec3(0.0, 1.0, 0.0);
}

void main()
{
    mat3x4 rows = placement();
    vec3 position = vec4(aPosition, 1.0) * rows;
    gl_Position = uViewProjection * vec4(position, 1.0);
#ifndef DEPTH_ONLY
    vPosition = position;
    vNormal = placeNormal(rows);
    vUvGlow = vec3(aUvGlow.xy * _BaseMap_ST.xy + _BaseMap_ST.zw, aUvGlow.z);
    vColor = vec4(brightToLinear(aColor.rgb) * brightToLinear(iColor.rgb), aColor.a * iColor.a);
    vEmission = brightToLinear(iEmission.rgb);
#endif
#ifdef CUSTOM
    vLocalPosition = aPosition;
    vLocalNormal = aNormal;
#endif
}
