// Table rows carry a `name`; the generated cases are called after it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>

// The name generator of INSTANTIATE_TEST_SUITE_P for such tables.
struct RowName
{
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

// The same for ::testing::Combine of such tables: the rows' names joined
// by underscores.
struct CombinedRowName
{
    template <class... Rows>
    std::string operator()(const ::testing::TestParamInfo<std::tuple<Rows...>>& info) const
    {
        return std::apply(
            [](const Rows&... rows) {
                std::string joined;
                ((joined += (joined.empty() ? "" : "_") + std::string(rows.name)), ...);
                return joined;
            },
            info.param);
    }
};
