/*
 * Turns one fourteen-column row of the setting list into the members DeviceAdapter declares for
 * it, by pasting a column's token onto a macro prefix. The share column picks the store function,
 * the notify signal and whether any signals exist. The writer column picks the setter, and the
 * kind column picks the capability accessors and the count signal. An Alias row still gets its
 * getter, setter and capability accessors, but it lends its property the key row's signal. A token
 * with no matching prefixed macro stays in the class body unexpanded and the build fails, so a new
 * token needs a macro in each family here.
 */
#pragma once

// DeviceAdapter's members of the camera settings, generated from
// CameraSettings.def: expansions for the property block, the public
// accessors and the signals. Definitions are in DeviceAdapterSettings.cpp.

#include "CameraSettings.def"

// ---- properties ----
// clang-format off
#define KAVRO_CAMSET_PROPERTY(name, Name, storeOp, type, width, start, kind, enumeration, slots, key, \
                              share, countSignal, writer, enqueuer)                                \
    Q_PROPERTY(type name READ name KAVRO_CAMSET_WRITE_##writer(Name)                               \
                   NOTIFY KAVRO_CAMSET_NOTIFY_##share(name, key))
// clang-format on
#define KAVRO_CAMSET_WRITE_Q(Name) WRITE set##Name
// Every writer token gives the same WRITE set<Name> clause, so the choice of token never changes
// the property itself.
#define KAVRO_CAMSET_WRITE_S(Name) WRITE set##Name
#define KAVRO_CAMSET_WRITE_Qi(Name) WRITE set##Name
#define KAVRO_CAMSET_WRITE_St(Name) WRITE set##Name
#define KAVRO_CAMSET_WRITE_StQuiet(Name) WRITE set##Name
#define KAVRO_CAMSET_WRITE_N(Name) WRITE set##Name
#define KAVRO_CAMSET_NOTIFY_Own(name, key) name##Changed
#define KAVRO_CAMSET_NOTIFY_Always(name, key) name##Changed
#define KAVRO_CAMSET_NOTIFY_OwnQml(name, key) name##Changed
#define KAVRO_CAMSET_NOTIFY_Hand(name, key) name##Changed
// An Alias row declares no signal of its own, so its property notifies with key##Changed and
// compiles only if another row declares that signal.
#define KAVRO_CAMSET_NOTIFY_Alias(name, key) key##Changed

// ---- accessors ----
// clang-format off
#define KAVRO_CAMSET_ACCESSORS(name, Name, storeOp, type, width, start, kind, enumeration, slots, key, \
                               share, countSignal, writer, enqueuer)                               \
    type name() const;                                                                             \
    KAVRO_CAMSET_STORE_##share(storeOp, type)                                                      \
    KAVRO_CAMSET_SETTER_##writer(Name, type)                                                       \
    KAVRO_CAMSET_CAPABILITY_##kind(name, enumeration)
// clang-format on

#define KAVRO_CAMSET_STORE_Own(storeOp, type) void storeOp(type value);
#define KAVRO_CAMSET_STORE_Always(storeOp, type) void storeOp(type value);
// OwnQml differs from Own only here: its store function is Q_INVOKABLE and can be called from QML.
// Always and Hand declare exactly what Own declares.
#define KAVRO_CAMSET_STORE_OwnQml(storeOp, type) Q_INVOKABLE void storeOp(type value);
#define KAVRO_CAMSET_STORE_Hand(storeOp, type) void storeOp(type value);
// An Alias row gets no store function; what it stores is the key row's.
#define KAVRO_CAMSET_STORE_Alias(storeOp, type)

// As in the property block, all six writer tokens declare the same invokable setter taking the
// row's type.
#define KAVRO_CAMSET_SETTER_Q(Name, type) Q_INVOKABLE void set##Name(type value);
#define KAVRO_CAMSET_SETTER_S(Name, type) Q_INVOKABLE void set##Name(type value);
#define KAVRO_CAMSET_SETTER_Qi(Name, type) Q_INVOKABLE void set##Name(type value);
#define KAVRO_CAMSET_SETTER_St(Name, type) Q_INVOKABLE void set##Name(type value);
#define KAVRO_CAMSET_SETTER_StQuiet(Name, type) Q_INVOKABLE void set##Name(type value);
#define KAVRO_CAMSET_SETTER_N(Name, type) Q_INVOKABLE void set##Name(type value);

// clang-format off
#define KAVRO_CAMSET_CAPABILITY_FLAG(name, enumeration)                                            \
    Q_INVOKABLE kavrotether::Utilities::Ternary name##Capability(enumeration value) const;
// clang-format on
#define KAVRO_CAMSET_CAPABILITY_NUM(name) Q_INVOKABLE int name##CapabilityNum() const;
#define KAVRO_CAMSET_CAPABILITY_VALUE(name) Q_INVOKABLE int name##CapabilityValue(int index) const;
// clang-format off
#define KAVRO_CAMSET_CAPABILITY_Flags(name, enumeration)                                           \
    KAVRO_CAMSET_CAPABILITY_FLAG(name, enumeration)                                                \
    KAVRO_CAMSET_CAPABILITY_NUM(name)
// For example, a Flags row named x with enumeration E gets xCapability(E value) and
// xCapabilityNum(). A Values row has no per-value flag query, only the count and an index read;
// FlagsValues declares all three, and Count declares only the count.
#define KAVRO_CAMSET_CAPABILITY_Values(name, enumeration)                                          \
    KAVRO_CAMSET_CAPABILITY_NUM(name)                                                              \
    KAVRO_CAMSET_CAPABILITY_VALUE(name)
#define KAVRO_CAMSET_CAPABILITY_FlagsValues(name, enumeration)                                     \
    KAVRO_CAMSET_CAPABILITY_FLAG(name, enumeration)                                                \
    KAVRO_CAMSET_CAPABILITY_NUM(name)                                                              \
    KAVRO_CAMSET_CAPABILITY_VALUE(name)
// clang-format on
#define KAVRO_CAMSET_CAPABILITY_Count(name, enumeration) KAVRO_CAMSET_CAPABILITY_NUM(name)
// clang-format off
#define KAVRO_CAMSET_CAPABILITY_Limits(name, enumeration)                                          \
    Q_INVOKABLE int name##Min() const;                                                             \
    Q_INVOKABLE int name##Max() const;                                                             \
    Q_INVOKABLE int name##Step() const;
// clang-format on
#define KAVRO_CAMSET_CAPABILITY_SpecialCount(name, enumeration)
// SpecialCount, Special and Plain declare no capability accessor, although a SpecialCount row
// still gets a count signal below.
#define KAVRO_CAMSET_CAPABILITY_Special(name, enumeration)
#define KAVRO_CAMSET_CAPABILITY_Plain(name, enumeration)

// ---- signals: an Alias row uses its owner's ----
// clang-format off
#define KAVRO_CAMSET_SIGNALS(name, Name, storeOp, type, width, start, kind, enumeration, slots, key, \
                             share, countSignal, writer, enqueuer)                                 \
    KAVRO_CAMSET_SIGNALS_##share(name, type, kind, countSignal)
// clang-format on
#define KAVRO_CAMSET_SIGNALS_Alias(name, type, kind, countSignal)
// Always, Hand and OwnQml declare the same signals as Own; only Alias declares none.
#define KAVRO_CAMSET_SIGNALS_Always(name, type, kind, countSignal) KAVRO_CAMSET_SIGNALS_Own(name, type, kind, countSignal)
#define KAVRO_CAMSET_SIGNALS_Hand(name, type, kind, countSignal) KAVRO_CAMSET_SIGNALS_Own(name, type, kind, countSignal)
#define KAVRO_CAMSET_SIGNALS_OwnQml(name, type, kind, countSignal) KAVRO_CAMSET_SIGNALS_Own(name, type, kind, countSignal)
// clang-format off
#define KAVRO_CAMSET_SIGNALS_Own(name, type, kind, countSignal)                                    \
    void name##Changed(type value);                                                                \
    KAVRO_CAMSET_COUNT_SIGNAL_##kind(countSignal)
// clang-format on
#define KAVRO_CAMSET_COUNT_SIGNAL_Flags(countSignal) void countSignal();
// The count signal takes its name from the row's countSignal column and carries no argument. Every
// kind that has a count declares it: Flags, Values, FlagsValues, Count and SpecialCount.
#define KAVRO_CAMSET_COUNT_SIGNAL_Values(countSignal) void countSignal();
#define KAVRO_CAMSET_COUNT_SIGNAL_FlagsValues(countSignal) void countSignal();
#define KAVRO_CAMSET_COUNT_SIGNAL_Count(countSignal) void countSignal();
#define KAVRO_CAMSET_COUNT_SIGNAL_SpecialCount(countSignal) void countSignal();
// Limits, Special and Plain rows get no count signal, so a Limits row's Min, Max and Step
// accessors have only the row's name##Changed declared beside them.
#define KAVRO_CAMSET_COUNT_SIGNAL_Limits(countSignal)
#define KAVRO_CAMSET_COUNT_SIGNAL_Special(countSignal)
#define KAVRO_CAMSET_COUNT_SIGNAL_Plain(countSignal)
