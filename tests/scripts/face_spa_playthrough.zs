# The whole face spa, page by page: every tool's treatment to its end with real
# strokes over the face (generated: one move a frame along a stroke, one every fourth
# frame while rubbing in place); the twelfth step starts the celebration (the dump
# shows its emitter).
wait 3
tap 378 130
wait 6.2
tap 280 555
wait 2
# page 1, tool 1: foam every bubble in one stroke
down 267 66
wait 0.0167
move 268 90
wait 0.0167
move 269 114
wait 0.0167
move 270 138
wait 0.0167
move 270 163
wait 0.0167
move 271 187
wait 0.0167
move 272 211
wait 0.0167
move 273 235
wait 0.0167
move 274 259
wait 0.0167
move 275 284
wait 0.0167
move 276 308
wait 0.0167
move 277 332
wait 0.0167
move 278 356
wait 0.0167
move 278 380
wait 0.0167
move 279 404
wait 0.0167
move 280 428
wait 0.0167
move 281 453
wait 0.0167
move 282 477
wait 0.0167
move 283 501
wait 0.0167
move 284 525
wait 0.0167
move 284 549
wait 0.0167
move 285 574
wait 0.0167
move 286 598
wait 0.0167
move 287 622
wait 0.0167
move 288 646
wait 0.0167
move 294 646
wait 0.0667
move 282 646
wait 0.0667
move 294 646
wait 0.0667
move 282 646
wait 0.0667
move 308 661
wait 0.0167
move 335 676
wait 0.0167
move 341 676
wait 0.0667
move 329 676
wait 0.0667
move 341 676
wait 0.0667
move 329 676
wait 0.0667
move 356 686
wait 0.0167
move 382 697
wait 0.0167
move 388 697
wait 0.0667
move 376 697
wait 0.0667
move 388 697
wait 0.0667
move 376 697
wait 0.0667
move 402 689
wait 0.0167
move 428 681
wait 0.0167
move 434 681
wait 0.0667
move 422 681
wait 0.0667
move 434 681
wait 0.0667
move 422 681
wait 0.0667
move 447 670
wait 0.0167
move 472 660
wait 0.0167
move 478 660
wait 0.0667
move 466 660
wait 0.0667
move 478 660
wait 0.0667
move 466 660
wait 0.0667
move 496 652
wait 0.0167
move 527 644
wait 0.0167
move 533 644
wait 0.0667
move 521 644
wait 0.0667
move 533 644
wait 0.0667
move 521 644
wait 0.0667
move 518 619
wait 0.0167
move 514 595
wait 0.0167
move 511 570
wait 0.0167
move 507 546
wait 0.0167
move 504 521
wait 0.0167
move 510 521
wait 0.0667
move 498 521
wait 0.0667
move 510 521
wait 0.0667
move 498 521
wait 0.0667
move 488 497
wait 0.0167
move 478 473
wait 0.0167
move 484 473
wait 0.0667
move 472 473
wait 0.0667
move 484 473
wait 0.0667
move 472 473
wait 0.0667
move 458 517
wait 0.0167
move 464 517
wait 0.0667
move 452 517
wait 0.0667
move 464 517
wait 0.0667
move 452 517
wait 0.0667
move 429 531
wait 0.0167
move 406 545
wait 0.0167
move 412 545
wait 0.0667
move 400 545
wait 0.0667
move 412 545
wait 0.0667
move 400 545
wait 0.0667
move 396 575
wait 0.0167
move 393 605
wait 0.0167
move 399 605
wait 0.0667
move 387 605
wait 0.0667
move 399 605
wait 0.0667
move 387 605
wait 0.0667
move 388 631
wait 0.0167
move 389 657
wait 0.0167
move 395 657
wait 0.0667
move 383 657
wait 0.0667
move 395 657
wait 0.0667
move 383 657
wait 0.0667
move 422 665
wait 0.0167
move 428 665
wait 0.0667
move 416 665
wait 0.0667
move 428 665
wait 0.0667
move 416 665
wait 0.0667
move 383 667
wait 0.0167
move 350 669
wait 0.0167
move 356 669
wait 0.0667
move 344 669
wait 0.0667
move 356 669
wait 0.0667
move 344 669
wait 0.0667
move 353 644
wait 0.0167
move 361 620
wait 0.0167
move 370 595
wait 0.0167
move 378 570
wait 0.0167
move 387 546
wait 0.0167
move 396 521
wait 0.0167
move 404 496
wait 0.0167
move 413 471
wait 0.0167
move 421 447
wait 0.0167
move 430 422
wait 0.0167
move 436 422
wait 0.0667
move 424 422
wait 0.0667
move 436 422
wait 0.0667
move 424 422
wait 0.0667
move 394 423
wait 0.0167
move 363 424
wait 0.0167
move 369 424
wait 0.0667
move 357 424
wait 0.0667
move 369 424
wait 0.0667
move 357 424
wait 0.0667
move 338 448
wait 0.0167
move 318 471
wait 0.0167
move 324 471
wait 0.0667
move 312 471
wait 0.0667
move 324 471
wait 0.0667
move 312 471
wait 0.0667
move 330 498
wait 0.0167
move 349 524
wait 0.0167
move 355 524
wait 0.0667
move 343 524
wait 0.0667
move 355 524
wait 0.0667
move 343 524
wait 0.0667
move 318 511
wait 0.0167
move 294 498
wait 0.0167
move 300 498
wait 0.0667
move 288 498
wait 0.0667
move 300 498
wait 0.0667
move 288 498
wait 0.0667
move 308 470
wait 0.0167
move 329 442
wait 0.0167
move 335 442
wait 0.0667
move 323 442
wait 0.0667
move 335 442
wait 0.0667
move 323 442
wait 0.0667
move 348 432
wait 0.0167
move 372 421
wait 0.0167
move 397 411
wait 0.0167
move 403 411
wait 0.0667
move 391 411
wait 0.0667
move 403 411
wait 0.0667
move 391 411
wait 0.0667
move 417 423
wait 0.0167
move 443 435
wait 0.0167
move 469 447
wait 0.0167
move 475 447
wait 0.0667
move 463 447
wait 0.0667
move 475 447
wait 0.0667
move 463 447
wait 0.0667
move 480 468
wait 0.0167
move 497 489
wait 0.0167
move 503 489
wait 0.0667
move 491 489
wait 0.0667
move 503 489
wait 0.0667
move 491 489
wait 0.0667
move 465 493
wait 0.0167
move 440 498
wait 0.0167
move 414 502
wait 0.0167
move 388 506
wait 0.0167
move 362 510
wait 0.0167
move 336 514
wait 0.0167
move 311 519
wait 0.0167
move 285 523
wait 0.0167
move 291 523
wait 0.0667
move 279 523
wait 0.0667
move 291 523
wait 0.0667
move 279 523
wait 0.0667
move 236 534
wait 0.0167
move 242 534
wait 0.0667
move 230 534
wait 0.0667
move 242 534
wait 0.0667
move 230 534
wait 0.0667
move 218 579
wait 0.0167
move 224 579
wait 0.0667
move 212 579
wait 0.0667
move 224 579
wait 0.0667
move 212 579
wait 0.0667
move 237 576
wait 0.0167
move 262 572
wait 0.0167
move 287 569
wait 0.0167
move 313 565
wait 0.0167
move 338 562
wait 0.0167
move 363 558
wait 0.0167
move 388 555
wait 0.0167
move 413 551
wait 0.0167
move 438 548
wait 0.0167
move 464 544
wait 0.0167
move 489 541
wait 0.0167
move 514 537
wait 0.0167
move 539 534
wait 0.0167
move 545 534
wait 0.0667
move 533 534
wait 0.0667
move 545 534
wait 0.0667
move 533 534
wait 0.0667
move 550 560
wait 0.0167
move 568 586
wait 0.0167
move 574 586
wait 0.0667
move 562 586
wait 0.0667
move 574 586
wait 0.0667
move 562 586
wait 0.0667
up 562 586
wait 0.25
# tool 2: rinse them
down 527 162
wait 0.0167
move 522 186
wait 0.0167
move 517 210
wait 0.0167
move 511 235
wait 0.0167
move 506 259
wait 0.0167
move 501 283
wait 0.0167
move 496 307
wait 0.0167
move 491 332
wait 0.0167
move 486 356
wait 0.0167
move 480 380
wait 0.0167
move 475 404
wait 0.0167
move 470 428
wait 0.0167
move 465 453
wait 0.0167
move 460 477
wait 0.0167
move 454 501
wait 0.0167
move 449 525
wait 0.0167
move 444 550
wait 0.0167
move 439 574
wait 0.0167
move 434 598
wait 0.0167
move 429 622
wait 0.0167
move 423 647
wait 0.0167
move 418 671
wait 0.0167
move 413 695
wait 0.0167
move 419 695
wait 0.0667
move 407 695
wait 0.0667
move 419 695
wait 0.0667
move 407 695
wait 0.0667
move 434 710
wait 0.0167
move 460 725
wait 0.0167
move 466 725
wait 0.0667
move 454 725
wait 0.0667
move 466 725
wait 0.0667
move 454 725
wait 0.0667
move 480 736
wait 0.0167
move 507 746
wait 0.0167
move 513 746
wait 0.0667
move 501 746
wait 0.0667
move 513 746
wait 0.0667
move 501 746
wait 0.0667
move 527 738
wait 0.0167
move 553 730
wait 0.0167
move 559 730
wait 0.0667
move 547 730
wait 0.0667
move 559 730
wait 0.0667
move 547 730
wait 0.0667
move 572 720
wait 0.0167
move 597 709
wait 0.0167
move 603 709
wait 0.0667
move 591 709
wait 0.0667
move 603 709
wait 0.0667
move 591 709
wait 0.0667
move 622 701
wait 0.0167
move 652 693
wait 0.0167
move 658 693
wait 0.0667
move 646 693
wait 0.0667
move 658 693
wait 0.0667
move 646 693
wait 0.0667
move 643 668
wait 0.0167
move 639 644
wait 0.0167
move 636 619
wait 0.0167
move 632 595
wait 0.0167
move 629 570
wait 0.0167
move 635 570
wait 0.0667
move 623 570
wait 0.0667
move 635 570
wait 0.0667
move 623 570
wait 0.0667
move 613 546
wait 0.0167
move 603 522
wait 0.0167
move 609 522
wait 0.0667
move 597 522
wait 0.0667
move 609 522
wait 0.0667
move 597 522
wait 0.0667
move 583 566
wait 0.0167
move 589 566
wait 0.0667
move 577 566
wait 0.0667
move 589 566
wait 0.0667
move 577 566
wait 0.0667
move 554 580
wait 0.0167
move 531 594
wait 0.0167
move 537 594
wait 0.0667
move 525 594
wait 0.0667
move 537 594
wait 0.0667
move 525 594
wait 0.0667
move 522 624
wait 0.0167
move 518 654
wait 0.0167
move 524 654
wait 0.0667
move 512 654
wait 0.0667
move 524 654
wait 0.0667
move 512 654
wait 0.0667
move 513 680
wait 0.0167
move 514 706
wait 0.0167
move 520 706
wait 0.0667
move 508 706
wait 0.0667
move 520 706
wait 0.0667
move 508 706
wait 0.0667
move 547 714
wait 0.0167
move 553 714
wait 0.0667
move 541 714
wait 0.0667
move 553 714
wait 0.0667
move 541 714
wait 0.0667
move 508 716
wait 0.0167
move 475 718
wait 0.0167
move 481 718
wait 0.0667
move 469 718
wait 0.0667
move 481 718
wait 0.0667
move 469 718
wait 0.0667
move 478 693
wait 0.0167
move 486 669
wait 0.0167
move 495 644
wait 0.0167
move 503 619
wait 0.0167
move 512 594
wait 0.0167
move 521 570
wait 0.0167
move 529 545
wait 0.0167
move 538 520
wait 0.0167
move 546 496
wait 0.0167
move 555 471
wait 0.0167
move 561 471
wait 0.0667
move 549 471
wait 0.0667
move 561 471
wait 0.0667
move 549 471
wait 0.0667
move 518 472
wait 0.0167
move 488 473
wait 0.0167
move 494 473
wait 0.0667
move 482 473
wait 0.0667
move 494 473
wait 0.0667
move 482 473
wait 0.0667
move 462 496
wait 0.0167
move 443 520
wait 0.0167
move 449 520
wait 0.0667
move 437 520
wait 0.0667
move 449 520
wait 0.0667
move 437 520
wait 0.0667
move 456 546
wait 0.0167
move 474 573
wait 0.0167
move 480 573
wait 0.0667
move 468 573
wait 0.0667
move 480 573
wait 0.0667
move 468 573
wait 0.0667
move 444 560
wait 0.0167
move 419 547
wait 0.0167
move 425 547
wait 0.0667
move 413 547
wait 0.0667
move 425 547
wait 0.0667
move 413 547
wait 0.0667
move 434 519
wait 0.0167
move 454 491
wait 0.0167
move 460 491
wait 0.0667
move 448 491
wait 0.0667
move 460 491
wait 0.0667
move 448 491
wait 0.0667
move 473 481
wait 0.0167
move 497 470
wait 0.0167
move 522 460
wait 0.0167
move 528 460
wait 0.0667
move 516 460
wait 0.0667
move 528 460
wait 0.0667
move 516 460
wait 0.0667
move 542 472
wait 0.0167
move 568 484
wait 0.0167
move 594 496
wait 0.0167
move 600 496
wait 0.0667
move 588 496
wait 0.0667
move 600 496
wait 0.0667
move 588 496
wait 0.0667
move 605 517
wait 0.0167
move 622 538
wait 0.0167
move 628 538
wait 0.0667
move 616 538
wait 0.0667
move 628 538
wait 0.0667
move 616 538
wait 0.0667
move 590 542
wait 0.0167
move 564 546
wait 0.0167
move 539 551
wait 0.0167
move 513 555
wait 0.0167
move 487 559
wait 0.0167
move 462 564
wait 0.0167
move 436 568
wait 0.0167
move 410 572
wait 0.0167
move 416 572
wait 0.0667
move 404 572
wait 0.0667
move 416 572
wait 0.0667
move 404 572
wait 0.0667
move 361 583
wait 0.0167
move 367 583
wait 0.0667
move 355 583
wait 0.0667
move 367 583
wait 0.0667
move 355 583
wait 0.0667
move 343 628
wait 0.0167
move 349 628
wait 0.0667
move 337 628
wait 0.0667
move 349 628
wait 0.0667
move 337 628
wait 0.0667
move 362 625
wait 0.0167
move 387 621
wait 0.0167
move 412 618
wait 0.0167
move 438 614
wait 0.0167
move 463 611
wait 0.0167
move 488 607
wait 0.0167
move 513 604
wait 0.0167
move 538 600
wait 0.0167
move 563 597
wait 0.0167
move 589 593
wait 0.0167
move 614 590
wait 0.0167
move 639 586
wait 0.0167
move 664 583
wait 0.0167
move 670 583
wait 0.0667
move 658 583
wait 0.0667
move 670 583
wait 0.0667
move 658 583
wait 0.0667
move 676 609
wait 0.0167
move 693 635
wait 0.0167
move 699 635
wait 0.0667
move 687 635
wait 0.0667
move 699 635
wait 0.0667
move 687 635
wait 0.0667
up 687 635
wait 0.25
tap 708 60
wait 0.6
# page 2, tool 3: the mask
down 221 62
wait 0.0167
move 231 84
wait 0.0167
move 242 105
wait 0.0167
move 252 127
wait 0.0167
move 263 149
wait 0.0167
move 273 171
wait 0.0167
move 283 192
wait 0.0167
move 294 214
wait 0.0167
move 304 236
wait 0.0167
move 314 258
wait 0.0167
move 325 279
wait 0.0167
move 335 301
wait 0.0167
move 346 323
wait 0.0167
move 356 344
wait 0.0167
move 366 366
wait 0.0167
move 377 388
wait 0.0167
move 387 410
wait 0.0167
move 398 431
wait 0.0167
move 408 453
wait 0.0167
move 418 475
wait 0.0167
move 429 497
wait 0.0167
move 439 518
wait 0.0167
move 449 540
wait 0.0167
move 460 562
wait 0.0167
move 470 584
wait 0.0167
move 481 605
wait 0.0167
move 491 627
wait 0.0167
move 497 627
wait 0.0667
move 485 627
wait 0.0667
move 497 627
wait 0.0667
move 485 627
wait 0.0667
move 497 627
wait 0.0667
move 485 627
wait 0.0667
move 497 627
wait 0.0667
move 485 627
wait 0.0667
move 497 627
wait 0.0667
move 485 627
wait 0.0667
move 497 627
wait 0.0667
move 485 627
wait 0.0667
move 497 627
wait 0.0667
move 485 627
wait 0.0667
move 497 627
wait 0.0667
up 497 627
wait 0.25
# tool 4: the first pad on one eye
down 423 66
wait 0.0167
move 418 91
wait 0.0167
move 413 115
wait 0.0167
move 408 140
wait 0.0167
move 404 164
wait 0.0167
move 399 189
wait 0.0167
move 394 213
wait 0.0167
move 389 238
wait 0.0167
move 384 262
wait 0.0167
move 379 287
wait 0.0167
move 374 311
wait 0.0167
move 369 336
wait 0.0167
move 365 360
wait 0.0167
move 360 385
wait 0.0167
move 355 409
wait 0.0167
move 350 434
wait 0.0167
move 345 458
wait 0.0167
move 340 483
wait 0.0167
move 335 507
wait 0.0167
move 330 532
wait 0.0167
move 326 556
wait 0.0167
move 321 581
wait 0.0167
move 316 605
wait 0.0167
move 311 630
wait 0.0167
up 311 630
wait 0.25
# the second pad on the other
down 423 66
wait 0.0167
move 425 90
wait 0.0167
move 427 115
wait 0.0167
move 430 139
wait 0.0167
move 432 164
wait 0.0167
move 434 188
wait 0.0167
move 436 212
wait 0.0167
move 438 237
wait 0.0167
move 440 261
wait 0.0167
move 443 286
wait 0.0167
move 445 310
wait 0.0167
move 447 334
wait 0.0167
move 449 359
wait 0.0167
move 451 383
wait 0.0167
move 453 407
wait 0.0167
move 456 432
wait 0.0167
move 458 456
wait 0.0167
move 460 481
wait 0.0167
move 462 505
wait 0.0167
move 464 529
wait 0.0167
move 466 554
wait 0.0167
move 469 578
wait 0.0167
move 471 603
wait 0.0167
move 473 627
wait 0.0167
up 473 627
wait 0.25
# tool 5: lift the pads and wash the mask off
down 576 167
wait 0.0167
move 573 191
wait 0.0167
move 569 216
wait 0.0167
move 566 240
wait 0.0167
move 563 265
wait 0.0167
move 559 289
wait 0.0167
move 556 313
wait 0.0167
move 553 338
wait 0.0167
move 549 362
wait 0.0167
move 546 386
wait 0.0167
move 543 411
wait 0.0167
move 539 435
wait 0.0167
move 536 460
wait 0.0167
move 533 484
wait 0.0167
move 529 508
wait 0.0167
move 526 533
wait 0.0167
move 523 557
wait 0.0167
move 519 582
wait 0.0167
move 516 606
wait 0.0167
move 522 606
wait 0.0667
move 510 606
wait 0.0667
move 522 606
wait 0.0667
move 510 606
wait 0.0667
move 522 606
wait 0.0667
move 510 606
wait 0.0667
move 522 606
wait 0.0667
move 510 606
wait 0.0667
move 522 606
wait 0.0667
move 510 606
wait 0.0667
move 522 606
wait 0.0667
move 510 606
wait 0.0667
move 522 606
wait 0.0667
move 510 606
wait 0.0667
move 522 606
wait 0.0667
up 522 606
wait 0.25
tap 708 60
wait 0.6
# page 3, tool 6: pluck every hair
down 228 52
wait 0.0167
move 239 74
wait 0.0167
move 250 96
wait 0.0167
move 260 118
wait 0.0167
move 271 140
wait 0.0167
move 282 163
wait 0.0167
move 293 185
wait 0.0167
move 304 207
wait 0.0167
move 315 229
wait 0.0167
move 325 251
wait 0.0167
move 336 273
wait 0.0167
move 347 295
wait 0.0167
move 358 317
wait 0.0167
move 369 339
wait 0.0167
move 380 362
wait 0.0167
move 390 384
wait 0.0167
move 401 406
wait 0.0167
move 412 428
wait 0.0167
move 423 450
wait 0.0167
move 434 472
wait 0.0167
move 444 494
wait 0.0167
move 455 516
wait 0.0167
move 466 538
wait 0.0167
move 477 560
wait 0.0167
move 488 583
wait 0.0167
move 499 605
wait 0.0167
move 509 627
wait 0.0167
move 520 649
wait 0.0167
move 531 671
wait 0.0167
move 532 671
wait 0.0667
move 530 671
wait 0.0667
move 532 671
wait 0.0667
move 530 671
wait 0.0667
move 500 672
wait 0.0167
move 471 674
wait 0.0167
move 442 676
wait 0.0167
move 412 677
wait 0.0167
move 413 677
wait 0.0667
move 411 677
wait 0.0667
move 413 677
wait 0.0667
move 411 677
wait 0.0667
move 436 677
wait 0.0167
move 461 677
wait 0.0167
move 486 676
wait 0.0167
move 510 676
wait 0.0167
move 535 676
wait 0.0167
move 560 676
wait 0.0167
move 561 676
wait 0.0667
move 559 676
wait 0.0667
move 561 676
wait 0.0667
move 559 676
wait 0.0667
move 533 676
wait 0.0167
move 507 677
wait 0.0167
move 481 677
wait 0.0167
move 456 678
wait 0.0167
move 430 678
wait 0.0167
move 404 679
wait 0.0167
move 378 679
wait 0.0167
move 379 679
wait 0.0667
move 377 679
wait 0.0667
move 379 679
wait 0.0667
move 377 679
wait 0.0667
move 402 678
wait 0.0167
move 427 677
wait 0.0167
move 452 676
wait 0.0167
move 477 675
wait 0.0167
move 502 675
wait 0.0167
move 527 674
wait 0.0167
move 552 673
wait 0.0167
move 577 672
wait 0.0167
move 602 671
wait 0.0167
move 603 671
wait 0.0667
move 601 671
wait 0.0667
move 603 671
wait 0.0667
move 601 671
wait 0.0667
move 576 672
wait 0.0167
move 551 672
wait 0.0167
move 526 673
wait 0.0167
move 501 673
wait 0.0167
move 476 674
wait 0.0167
move 451 675
wait 0.0167
move 426 675
wait 0.0167
move 401 676
wait 0.0167
move 376 676
wait 0.0167
move 351 677
wait 0.0167
move 352 677
wait 0.0667
move 350 677
wait 0.0667
move 352 677
wait 0.0667
move 350 677
wait 0.0667
move 376 679
wait 0.0167
move 402 681
wait 0.0167
move 428 683
wait 0.0167
move 454 685
wait 0.0167
move 481 687
wait 0.0167
move 507 689
wait 0.0167
move 533 691
wait 0.0167
move 559 693
wait 0.0167
move 585 695
wait 0.0167
move 586 695
wait 0.0667
move 584 695
wait 0.0667
move 586 695
wait 0.0667
move 584 695
wait 0.0667
move 557 695
wait 0.0167
move 530 695
wait 0.0167
move 503 695
wait 0.0167
move 477 696
wait 0.0167
move 450 696
wait 0.0167
move 423 696
wait 0.0167
move 396 696
wait 0.0167
move 397 696
wait 0.0667
move 395 696
wait 0.0667
move 397 696
wait 0.0667
move 395 696
wait 0.0667
move 420 696
wait 0.0167
move 445 696
wait 0.0167
move 470 696
wait 0.0167
move 494 697
wait 0.0167
move 519 697
wait 0.0167
move 544 697
wait 0.0167
move 545 697
wait 0.0667
move 543 697
wait 0.0667
move 545 697
wait 0.0667
move 543 697
wait 0.0667
move 517 696
wait 0.0167
move 491 696
wait 0.0167
move 465 695
wait 0.0167
move 438 695
wait 0.0167
move 412 694
wait 0.0167
move 386 694
wait 0.0167
move 360 693
wait 0.0167
move 361 693
wait 0.0667
move 359 693
wait 0.0667
move 361 693
wait 0.0667
move 359 693
wait 0.0667
up 359 693
wait 0.25
# tool 7: the pimples
down 486 51
wait 0.0167
move 482 76
wait 0.0167
move 477 100
wait 0.0167
move 473 125
wait 0.0167
move 469 150
wait 0.0167
move 464 174
wait 0.0167
move 460 199
wait 0.0167
move 456 224
wait 0.0167
move 452 249
wait 0.0167
move 447 273
wait 0.0167
move 443 298
wait 0.0167
move 439 323
wait 0.0167
move 434 347
wait 0.0167
move 430 372
wait 0.0167
move 426 397
wait 0.0167
move 422 422
wait 0.0167
move 417 446
wait 0.0167
move 413 471
wait 0.0167
move 409 496
wait 0.0167
move 404 520
wait 0.0167
move 400 545
wait 0.0167
move 401 545
wait 0.0667
move 401 572
wait 0.0167
move 401 600
wait 0.0167
move 400 627
wait 0.0167
move 400 654
wait 0.0167
move 400 682
wait 0.0167
move 400 709
wait 0.0167
move 401 709
wait 0.0667
move 424 700
wait 0.0167
move 447 691
wait 0.0167
move 470 682
wait 0.0167
move 493 673
wait 0.0167
move 494 673
wait 0.0667
move 520 696
wait 0.0167
move 545 718
wait 0.0167
move 546 718
wait 0.0667
move 537 694
wait 0.0167
move 527 670
wait 0.0167
move 518 646
wait 0.0167
move 508 622
wait 0.0167
move 499 598
wait 0.0167
move 490 573
wait 0.0167
move 480 549
wait 0.0167
move 471 525
wait 0.0167
move 461 501
wait 0.0167
move 452 477
wait 0.0167
move 453 477
wait 0.0667
move 476 488
wait 0.0167
move 500 498
wait 0.0167
move 523 509
wait 0.0167
move 546 520
wait 0.0167
move 570 530
wait 0.0167
move 593 541
wait 0.0167
move 594 541
wait 0.0667
up 594 541
wait 0.25
tap 708 60
wait 0.6
# page 4, tool 8: the dark circles
down 219 59
wait 0.0167
move 219 84
wait 0.0167
move 219 109
wait 0.0167
move 219 133
wait 0.0167
move 219 158
wait 0.0167
move 219 183
wait 0.0167
move 219 208
wait 0.0167
move 219 232
wait 0.0167
move 219 257
wait 0.0167
move 219 282
wait 0.0167
move 219 307
wait 0.0167
move 218 331
wait 0.0167
move 218 356
wait 0.0167
move 218 381
wait 0.0167
move 218 406
wait 0.0167
move 218 430
wait 0.0167
move 218 455
wait 0.0167
move 218 480
wait 0.0167
move 218 505
wait 0.0167
move 218 529
wait 0.0167
move 218 554
wait 0.0167
move 218 579
wait 0.0167
move 220 579
wait 0.0667
move 216 579
wait 0.0667
move 220 579
wait 0.0667
move 216 579
wait 0.0667
move 220 579
wait 0.0667
move 216 579
wait 0.0667
move 220 579
wait 0.0667
move 216 579
wait 0.0667
move 220 579
wait 0.0667
move 216 579
wait 0.0667
move 240 579
wait 0.0167
move 265 578
wait 0.0167
move 289 578
wait 0.0167
move 313 578
wait 0.0167
move 337 578
wait 0.0167
move 362 577
wait 0.0167
move 386 577
wait 0.0167
move 388 577
wait 0.0667
move 384 577
wait 0.0667
move 388 577
wait 0.0667
move 384 577
wait 0.0667
move 388 577
wait 0.0667
move 384 577
wait 0.0667
move 388 577
wait 0.0667
move 384 577
wait 0.0667
move 388 577
wait 0.0667
move 384 577
wait 0.0667
up 384 577
wait 0.25
# tool 9: steam the spots
down 412 135
wait 0.0167
move 409 161
wait 0.0167
move 406 187
wait 0.0167
move 404 214
wait 0.0167
move 401 240
wait 0.0167
move 398 266
wait 0.0167
move 395 292
wait 0.0167
move 397 292
wait 0.0667
move 393 292
wait 0.0667
move 397 292
wait 0.0667
move 393 292
wait 0.0667
move 397 292
wait 0.0667
move 393 292
wait 0.0667
move 375 311
wait 0.0167
move 356 331
wait 0.0167
move 338 350
wait 0.0167
move 319 370
wait 0.0167
move 301 389
wait 0.0167
move 303 389
wait 0.0667
move 299 389
wait 0.0667
move 303 389
wait 0.0667
move 299 389
wait 0.0667
move 303 389
wait 0.0667
move 299 389
wait 0.0667
move 325 390
wait 0.0167
move 352 390
wait 0.0167
move 378 391
wait 0.0167
move 404 391
wait 0.0167
move 430 392
wait 0.0167
move 457 392
wait 0.0167
move 483 393
wait 0.0167
move 485 393
wait 0.0667
move 481 393
wait 0.0667
move 485 393
wait 0.0667
move 481 393
wait 0.0667
move 485 393
wait 0.0667
move 481 393
wait 0.0667
up 481 393
wait 0.25
# tool 10: clean the dirt
down 570 65
wait 0.0167
move 563 88
wait 0.0167
move 557 111
wait 0.0167
move 550 135
wait 0.0167
move 544 158
wait 0.0167
move 537 181
wait 0.0167
move 531 204
wait 0.0167
move 524 228
wait 0.0167
move 518 251
wait 0.0167
move 511 274
wait 0.0167
move 505 297
wait 0.0167
move 498 321
wait 0.0167
move 492 344
wait 0.0167
move 485 367
wait 0.0167
move 478 390
wait 0.0167
move 472 413
wait 0.0167
move 465 437
wait 0.0167
move 459 460
wait 0.0167
move 452 483
wait 0.0167
move 446 506
wait 0.0167
move 439 530
wait 0.0167
move 433 553
wait 0.0167
move 426 576
wait 0.0167
move 420 599
wait 0.0167
move 413 623
wait 0.0167
move 407 646
wait 0.0167
move 400 669
wait 0.0167
move 406 669
wait 0.0667
move 394 669
wait 0.0667
move 406 669
wait 0.0667
move 394 669
wait 0.0667
move 406 669
wait 0.0667
move 394 669
wait 0.0667
move 406 669
wait 0.0667
move 394 669
wait 0.0667
move 406 669
wait 0.0667
move 394 669
wait 0.0667
move 406 669
wait 0.0667
move 394 669
wait 0.0667
up 394 669
wait 0.25
tap 708 60
wait 0.6
# page 5, tool 11: the mask again
down 258 123
wait 0.0167
move 268 145
wait 0.0167
move 278 167
wait 0.0167
move 288 189
wait 0.0167
move 299 211
wait 0.0167
move 309 233
wait 0.0167
move 319 254
wait 0.0167
move 329 276
wait 0.0167
move 339 298
wait 0.0167
move 349 320
wait 0.0167
move 359 342
wait 0.0167
move 369 364
wait 0.0167
move 380 386
wait 0.0167
move 390 408
wait 0.0167
move 400 430
wait 0.0167
move 410 452
wait 0.0167
move 420 474
wait 0.0167
move 430 496
wait 0.0167
move 440 517
wait 0.0167
move 450 539
wait 0.0167
move 461 561
wait 0.0167
move 471 583
wait 0.0167
move 481 605
wait 0.0167
move 491 627
wait 0.0167
move 497 627
wait 0.0667
move 485 627
wait 0.0667
move 497 627
wait 0.0667
move 485 627
wait 0.0667
move 497 627
wait 0.0667
move 485 627
wait 0.0667
move 497 627
wait 0.0667
move 485 627
wait 0.0667
move 497 627
wait 0.0667
move 485 627
wait 0.0667
move 497 627
wait 0.0667
move 485 627
wait 0.0667
move 497 627
wait 0.0667
move 485 627
wait 0.0667
move 497 627
wait 0.0667
up 497 627
wait 0.25
# tool 12: wash it off; all twelve done, the celebration bursts
down 534 167
wait 0.0167
move 533 191
wait 0.0167
move 532 216
wait 0.0167
move 531 240
wait 0.0167
move 530 265
wait 0.0167
move 529 289
wait 0.0167
move 528 313
wait 0.0167
move 527 338
wait 0.0167
move 526 362
wait 0.0167
move 525 386
wait 0.0167
move 524 411
wait 0.0167
move 523 435
wait 0.0167
move 522 460
wait 0.0167
move 521 484
wait 0.0167
move 520 508
wait 0.0167
move 519 533
wait 0.0167
move 518 557
wait 0.0167
move 517 582
wait 0.0167
move 516 606
wait 0.0167
move 522 606
wait 0.0667
move 510 606
wait 0.0667
move 522 606
wait 0.0667
move 510 606
wait 0.0667
move 522 606
wait 0.0667
move 510 606
wait 0.0667
move 522 606
wait 0.0667
move 510 606
wait 0.0667
move 522 606
wait 0.0667
move 510 606
wait 0.0667
move 522 606
wait 0.0667
move 510 606
wait 0.0667
move 522 606
wait 0.0667
move 510 606
wait 0.0667
move 522 606
wait 0.0667
up 522 606
wait 0.25
wait 1
dump
