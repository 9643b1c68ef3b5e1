// What one camera's draws have in common. Mirrors ViewBlock in detail/scene_pass.cpp.
layout(std140) uniform View {
    mat4 uWorldToShadow;
    vec4 uEye;           // w: game time
    vec4 uSunDirection;  // towards the sun; w: how far a receiver is pushed along its normal
    vec4 uSunColor;      // w: shadow strength
    vec4 uAmbientSky;
    vec4 uAmbientEquator;
    vec4 uAmbientGround;
    vec4 uFogColor;
    vec4 uFog;           // x: density, y: squared density, zw: scale and offset of linear fog
};
