/*
 * Exercises a counter of running jobs with two begins on the test thread and the matching ends on
 * a worker thread.
 */
#include "utils/job_counter.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(JobCounter, WaitsForTheCountedJobsAndRefusesNewOnesOnceStopped) {
    JobCounter jobs;
    EXPECT_TRUE(jobs.wait_for(0ms)); // nothing runs
    ASSERT_TRUE(jobs.begin());
    ASSERT_TRUE(jobs.begin());
    EXPECT_FALSE(jobs.wait_for(50ms));

    std::atomic<int> ended{0};
    std::thread worker([&] {
        std::this_thread::sleep_for(100ms);
        ++ended;
        jobs.end();
        std::this_thread::sleep_for(100ms);
        ++ended;
        jobs.end();
    });
    jobs.stop(); // refuses from now on, and returns once both have ended
    // The second end comes about 200 ms in, so a stop that returned early would leave 0 or 1 here.
    EXPECT_EQ(ended.load(), 2);
    EXPECT_TRUE(jobs.stopped());
    EXPECT_FALSE(jobs.begin());
    EXPECT_TRUE(jobs.wait_for(0ms));
    jobs.wait();
    worker.join();
}
