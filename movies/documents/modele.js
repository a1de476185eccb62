// The simulator's tick model, replayed here so that the curves of the documents show exactly what
// the student will record: one value per 100 ms tick, after a model reset at the first tick and
// with the recording running (the velocity term counts from the second tick).
.pragma library

// etirements: stretch of each tick (whole mm); tenues: optional, leg held stretched at each tick;
// preparation: 1 decerebrate cat, 2 spinal cat. Returns arrays of tension (N) and of the firing
// rates (spikes/s) of the Ia, II and motor fibres.
function simuler(etirements, preparation, tenues) {
    var repos = 8
    var e = 0, ePrec = 0, a = 1000, b = 0, tenuePrec = false
    var r = { tension: [], ia: [], ii: [], motrice: [] }
    for (var i = 0; i < etirements.length; ++i) {
        var v = i > 0 ? e - ePrec : 0
        ePrec = e
        e = etirements[i]
        if (e > ePrec) a = 0
        var t0 = e * (6 * e / 8) + repos
        a = a + ((t0 - repos) * 0.5 - a) / 4
        if (0.5 * t0 < a) a = 0.5 * t0
        var t = t0 - a
        if (t < repos) t = repos
        var tenue = tenues ? !!tenues[i] : false
        if (tenue) {
            b = 2 * b + 1
            if (b > t) b = t
        } else {
            b = b / 2
            if (tenuePrec) a = 0
        }
        tenuePrec = tenue
        t = t - b
        if (t < 4) t = 4
        var fIa = Math.max(0, Math.trunc(e / 5) + 5 * v + 5)
        var fII = Math.max(0, Math.trunc(v / 5) + 2 * e + 5)
        var fM = Math.max(0, rond(t / 5))
        if (preparation === 2) {
            t = 2 * e
            fM = 0
        }
        r.tension.push(t)
        r.ia.push(fIa)
        r.ii.push(fII)
        r.motrice.push(fM)
    }
    return r
}

// A ramp from 0 to `haut` mm at `pente` mm per tick after `avant` ticks at rest, held `maintien`
// ticks, then back to 0 at the same slope, then `apres` ticks at rest.
function rampe(avant, haut, pente, maintien, apres) {
    var s = []
    var i
    for (i = 0; i < avant; ++i) s.push(0)
    for (var x = pente; x < haut; x += pente) s.push(x)
    for (i = 0; i < maintien; ++i) s.push(haut)
    for (x = haut - pente; x > 0; x -= pente) s.push(x)
    for (i = 0; i < apres; ++i) s.push(0)
    return s
}

// Nearest integer, a half going to the even neighbour, as the simulator rounds.
function rond(x) {
    var f = Math.floor(x)
    var d = x - f
    if (d > 0.5) return f + 1
    if (d < 0.5) return f
    return f % 2 === 0 ? f : f + 1
}
