#pragma once

#include "data/CData.h"
#include "data/CourseFileLoad.h"
#include "data/CourseFiles.h"
#include "data/CourseRecords.h"
#include "data/CourseSettings.h"
#include "data/LearningOrders.h"
#include "data/SessionClock.h"

// The parts of the course data, which only the course data's own files see.
struct CData::Parts
{
    explicit Parts(CData& data) : courseFiles(data, records) {}

    CourseSettings settings;
    CourseRecords records;
    LearningOrders orders{records};
    SessionClock sessionClock;
    CourseFileLoad fileLoad{settings, records, orders};
    CourseFiles courseFiles;
};
