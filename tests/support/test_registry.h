#pragma once
// Several Qt Test classes in one executable per folder. Each suite registers
// itself with ORVANE_TEST(Class); the shared main runs them all.

#include <functional>
#include <QObject>
#include <vector>

namespace testsupport {

struct Suite {
    const char* name;
    std::function<QObject*()> make;
};

std::vector<Suite>& Suites();

struct Registrar {
    Registrar(const char* name, std::function<QObject*()> make)
    {
        Suites().push_back({name, std::move(make)});
    }
};

} // namespace testsupport

#define ORVANE_TEST(Class) \
    static testsupport::Registrar s_registrar_##Class(#Class, [] { return new Class; })
