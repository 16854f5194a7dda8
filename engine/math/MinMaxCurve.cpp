/*
 * Reads and writes a curve setting as a keyed record, and on reading also accepts a bare number or
 * null.
 */
#include <engine/math/MinMaxCurve.h>

void MinMaxCurve::VisitFields(FieldVisitor& v) {
    Visit(v, "mode", mode, FieldFlags::EnumAsName);
    Visit(v, "constantMin", constantMin);
    Visit(v, "constantMax", constantMax);
    Visit(v, "curveMultiplier", curveMultiplier);
    Visit(v, "curveMin", curveMin);
    Visit(v, "curveMax", curveMax);
}

void MinMaxCurve::VisitAsField(FieldVisitor& v, const char* name, FieldFlags flags) {
    if (v.reading()) {
        FieldKind kind = v.Peek(name, flags);
        // An absent field keeps the current setting, whereas null resets it to constant 0.
        if (kind == FieldKind::Missing) return;
        if (kind == FieldKind::Null) {
            *this = MinMaxCurve();
            return;
        }
        // A number replaces the whole setting, dropping earlier curves and multiplier.
        if (kind == FieldKind::Number) {
            float value = constantMax;
            ::Visit(v, name, value, flags);
            *this = MinMaxCurve(value);
            return;
        }
    }
    if (!v.BeginRecord(name, flags)) return;
    VisitFields(v);
    v.EndRecord();
}
