// Lit, with a rim in the map's colour. A little light of its own keeps it readable in the dark.
void surface(inout Surface s)
{
    const float ownLight = 0.12;
    s.emission += s.albedo * ownLight + _ZivoRimRenk.rgb * _ZivoRimRenk.a * fresnel(s, 3.0);
}
