#pragma once

// Field-list macros. They expand to calls on the field visitor (::Visit), never
// to format code, so a header listing its fields stays light.
//
// Records (plain structs: save data, config entries):
//     struct Wave {
//         int count = 0;
//         float delay = 1.0f;
//         VANTU_RECORD(count, delay)
//     };
//
// Components, data assets and polymorphic records (the base's fields come first):
//     class Tower : public Behaviour {
//         int _health = 100;
//         Ref<Transform> _muzzle;
//         VANTU_FIELDS(Behaviour, _health, VANTU_FIELD_FLAGS(_muzzle, FieldFlags::Required))
//     };
//
// VANTU_FIELD_FLAGS(field, flags) passes flags for one field of a list.
// When a header only forward-declares a referenced class (Ref<Forward>),
// declare in the class and define in the .cpp, where the class is complete:
//     VANTU_DECLARE_FIELDS()                           // in the class
//     VANTU_DEFINE_FIELDS(Tower, Behaviour, _health)    // in Tower.cpp
// A hand-written VisitFields is equally fine:
//     void VisitFields(FieldVisitor& v) override {
//         Behaviour::VisitFields(v);
//         Visit(v, "_health", _health);
//         Visit(v, "_muzzle", _muzzle, FieldFlags::Required);
//     }
// The visitor parameter of the macros is named `vantuVisitor`, so fields may
// be called anything, `v` included.

#define VANTU_FIELD_FLAGS(field, flags) (field, flags)

#define VANTU_DETAIL_CAT(a, b) VANTU_DETAIL_CAT_I(a, b)
#define VANTU_DETAIL_CAT_I(a, b) a##b

// Paren detection: VANTU_DETAIL_IS_PAREN(x) is 1 for "(a, b)" and 0 for a name.
#define VANTU_DETAIL_CHECK_N(x, n, ...) n
#define VANTU_DETAIL_CHECK(...) VANTU_DETAIL_CHECK_N(__VA_ARGS__, 0, )
#define VANTU_DETAIL_PROBE(x) x, 1,
#define VANTU_DETAIL_IS_PAREN_PROBE(...) VANTU_DETAIL_PROBE(~)
#define VANTU_DETAIL_IS_PAREN(x) VANTU_DETAIL_CHECK(VANTU_DETAIL_IS_PAREN_PROBE x)

#define VANTU_DETAIL_VISIT_0(field) ::Visit(vantuVisitor, #field, field);
#define VANTU_DETAIL_VISIT_1(pair) VANTU_DETAIL_VISIT_FLAGGED pair
#define VANTU_DETAIL_VISIT_FLAGGED(field, flags) ::Visit(vantuVisitor, #field, field, flags);
#define VANTU_DETAIL_VISIT_ONE(item) VANTU_DETAIL_CAT(VANTU_DETAIL_VISIT_, VANTU_DETAIL_IS_PAREN(item))(item)

// A for-each over any number of arguments (C++20 __VA_OPT__ recursion).
#define VANTU_DETAIL_PARENS ()
#define VANTU_DETAIL_EXPAND(...) VANTU_DETAIL_EXPAND4(VANTU_DETAIL_EXPAND4(VANTU_DETAIL_EXPAND4(VANTU_DETAIL_EXPAND4(__VA_ARGS__))))
#define VANTU_DETAIL_EXPAND4(...) VANTU_DETAIL_EXPAND3(VANTU_DETAIL_EXPAND3(VANTU_DETAIL_EXPAND3(VANTU_DETAIL_EXPAND3(__VA_ARGS__))))
#define VANTU_DETAIL_EXPAND3(...) VANTU_DETAIL_EXPAND2(VANTU_DETAIL_EXPAND2(VANTU_DETAIL_EXPAND2(VANTU_DETAIL_EXPAND2(__VA_ARGS__))))
#define VANTU_DETAIL_EXPAND2(...) VANTU_DETAIL_EXPAND1(VANTU_DETAIL_EXPAND1(VANTU_DETAIL_EXPAND1(VANTU_DETAIL_EXPAND1(__VA_ARGS__))))
#define VANTU_DETAIL_EXPAND1(...) __VA_ARGS__
#define VANTU_DETAIL_FOR_EACH(macro, ...) __VA_OPT__(VANTU_DETAIL_EXPAND(VANTU_DETAIL_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define VANTU_DETAIL_FOR_EACH_HELPER(macro, first, ...) \
    macro(first) __VA_OPT__(VANTU_DETAIL_FOR_EACH_AGAIN VANTU_DETAIL_PARENS(macro, __VA_ARGS__))
#define VANTU_DETAIL_FOR_EACH_AGAIN() VANTU_DETAIL_FOR_EACH_HELPER

#define VANTU_DETAIL_VISIT_ALL(...) VANTU_DETAIL_FOR_EACH(VANTU_DETAIL_VISIT_ONE, __VA_ARGS__)

/// The field list of a plain record.
#define VANTU_RECORD(...) \
    void VisitFields(FieldVisitor& vantuVisitor) { VANTU_DETAIL_VISIT_ALL(__VA_ARGS__) }

/// The field list of a component, data asset or polymorphic record, after its base's fields.
#define VANTU_FIELDS(BaseClass, ...)                          \
    void VisitFields(FieldVisitor& vantuVisitor) override {  \
        BaseClass::VisitFields(vantuVisitor);                 \
        VANTU_DETAIL_VISIT_ALL(__VA_ARGS__)                   \
    }

/// Declares the field list in the class; VANTU_DEFINE_FIELDS writes it in the .cpp.
#define VANTU_DECLARE_FIELDS() void VisitFields(FieldVisitor& vantuVisitor) override;

#define VANTU_DEFINE_FIELDS(Class, BaseClass, ...)             \
    void Class::VisitFields(FieldVisitor& vantuVisitor) {      \
        BaseClass::VisitFields(vantuVisitor);                  \
        VANTU_DETAIL_VISIT_ALL(__VA_ARGS__)                    \
    }
