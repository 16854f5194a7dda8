/*
 * Reads and writes a colour setting as a keyed record, and on reading also accepts a bare colour
 * or null.
 */
#include <engine/math/MinMaxGradient.h>

void MinMaxGradient::VisitFields(FieldVisitor& v) {
    Visit(v, "mode", mode, FieldFlags::EnumAsName);
    Visit(v, "colorMin", colorMin);
    Visit(v, "colorMax", colorMax);
    Visit(v, "gradientMin", gradientMin);
    Visit(v, "gradientMax", gradientMax);
}

void MinMaxGradient::VisitAsField(FieldVisitor& v, const char* name, FieldFlags flags) {
    if (v.reading()) {
        FieldKind kind = v.Peek(name, flags);
        // An absent field keeps the current setting, whereas null resets it to plain white.
        if (kind == FieldKind::Missing) return;
        if (kind == FieldKind::Null) {
            *this = MinMaxGradient();
            return;
        }
        // Either colour form replaces everything, setting both colour ends and dropping gradients.
        if (kind == FieldKind::Array || kind == FieldKind::String) {
            ::Color value = colorMax;
            ::Visit(v, name, value, flags);
            *this = MinMaxGradient(value);
            return;
        }
    }
    if (!v.BeginRecord(name, flags)) return;
    VisitFields(v);
    v.EndRecord();
}
